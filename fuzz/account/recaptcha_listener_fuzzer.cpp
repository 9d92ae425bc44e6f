// Any bytes as what one connection sends the captcha page's listener, read request after request
// (the handler answers the first and ends the connection; the rest tests the reader at any
// offset): a request is taken only whole and within its bounds, its length is
// no more than what came, the same bytes cut before its end are not yet a request, the
// page and its callback come only with the state of the start, and a refusal has a status of the
// client's errors (or 501) with a reason to say.
#include <QByteArray>
#include <QByteArrayView>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>

#include "client/account/recaptcha_flow.h"

namespace {

constexpr char kState[] = "5eed0f5eed0f5eed0f5eed0f5eed0f00";

using Request = RecaptchaFlow::Request;

bool carries_state(QByteArrayView request) {
  const qsizetype line_end = request.indexOf(QByteArrayView("\r\n"));
  const QByteArrayView line = request.first(line_end);
  const qsizetype question = line.indexOf('?');
  const qsizetype version = line.lastIndexOf(' ');
  if (question < 0 || version < question) return false;
  const QUrlQuery query(QString::fromLatin1(line.sliced(question + 1, version - question - 1)));
  return query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded).toUtf8() == kState;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArrayView rest(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  while (!rest.isEmpty()) {
    const Request request = RecaptchaFlow::readRequest(rest, kState);
    if (request.kind == Request::Kind::incomplete) {
      if (rest.size() > RecaptchaFlow::kMaxRequestHead + RecaptchaFlow::kMaxRequestBody) {
        __builtin_trap();
      }
      break;
    }
    if (request.kind == Request::Kind::refused) {
      const bool client_error = request.status >= 400 && request.status < 500;
      if ((!client_error && request.status != 501) || request.phrase.isEmpty() ||
          request.reason.isEmpty()) {
        __builtin_trap();
      }
      break;
    }
    if (request.length <= 0 || request.length > rest.size()) __builtin_trap();
    if (request.length > RecaptchaFlow::kMaxRequestHead + RecaptchaFlow::kMaxRequestBody) {
      __builtin_trap();
    }
    const QByteArrayView whole = rest.first(request.length);
    if ((request.kind == Request::Kind::page || request.kind == Request::Kind::callback) &&
        !carries_state(whole)) {
      __builtin_trap();
    }
    if (request.kind != Request::Kind::callback && !request.token.isEmpty()) __builtin_trap();
    // Cut anywhere before its end it is not yet a request, nor a wrong one.
    for (const qsizetype cut : {qsizetype(0), request.length / 2, request.length - 1}) {
      if (RecaptchaFlow::readRequest(whole.first(cut), kState).kind != Request::Kind::incomplete) {
        __builtin_trap();
      }
    }
    // Without a start nothing carries the state.
    const Request unstarted = RecaptchaFlow::readRequest(whole, "");
    if (unstarted.kind == Request::Kind::page || unstarted.kind == Request::Kind::callback) {
      __builtin_trap();
    }
    rest = rest.sliced(request.length);
  }
  return 0;
}
