/*
 * Drives an HttpsConnection against a testbed server process and checks connecting, request
 * headers, body framing, size limits, stopping, time-outs and certificate checks. The fixture owns
 * the io_context, the stop flag and the connection; connect() and get() or fetch() run the
 * coroutines to completion on that context, so the test bodies read as plain sequential code. An
 * Error converts to true when something failed. A request needs a successful connect() first, and
 * tests that go on after a failure replace the connection with a new one. Server misbehaviour is
 * requested through faults, and what the server received is read back from its records.
 */
#include "libvelquor/webservice/https_connection.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <memory>
#include <string>

#include "libvelquor/base/error_codes.h"
#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/test_support.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

using libvelquor::BorrowedStopFlag;
using libvelquor::Error;
using libvelquor::HttpRequest;
using libvelquor::HttpsConnection;
using velquor_test::run_awaitable;
using velquor_test::TestbedProcess;

// A null message counts as no match, so it fails the expectation instead of being used to build a
// string. Searching backwards from position 0 can match only at the start.
bool starts_with(const char* text, const std::string& prefix) {
  return text != nullptr && std::string(text).rfind(prefix, 0) == 0;
}

class HttpsConnectionTest : public velquor_test::SharedTestbedTest {
 protected:
  void SetUp() override {
    SharedTestbedTest::SetUp();
    connection_ = std::make_unique<HttpsConnection>(context_);
  }

  uint16_t port() const { return testbed_->https_ports().front(); }

  // Port 0 stands for the port of the shared testbed; tests with a server of their own pass its
  // port. The parameter hides the method of the same name, hence this->port().
  Error connect(const char* host = "localhost", uint16_t port = 0) {
    return run_awaitable(context_, connection_->connect(host, port ? port : this->port(),
                                                        VELQUOR_SECONDS{5}, stop_));
  }

  // The code starts at 0, so a request that fails before an answer arrives can be told from one
  // that fails later in the body.
  struct Fetched {
    Error error;
    VELQUOR_HTTP_CODE code{0};
    std::string body;
    std::map<std::string, std::string> headers;
  };

  // The coroutine writes into the fields of out by reference. That works because it is run to its
  // end before out is returned. After an error, the code and body hold whatever had been received
  // by then.
  Fetched fetch(const std::shared_ptr<HttpRequest>& request) {
    Fetched out;
    out.error = run_awaitable(
        context_, connection_->send_request(request, out.code, out.body, stop_, &out.headers));
    return out;
  }

  Fetched get(const std::string& target) {
    return fetch(std::make_shared<HttpRequest>(HttpRequest::GET, target));
  }

  // Declared before the connection that is built on it, so it is destroyed after that connection.
  boost::asio::io_context context_;
  libvelquor::StopFlag stop_flag_ = std::make_shared<std::atomic<bool>>(false);
  // Has to follow stop_flag_, as members are initialised in the order of their declaration and
  // this one is made from it. Tests stop an operation by storing true in stop_flag_.
  BorrowedStopFlag stop_{stop_flag_};
  std::unique_ptr<HttpsConnection> connection_;
  velquor_test::LogCapture log_;
};

TEST_F(HttpsConnectionTest, ConnectsAndCarriesRequestsOverOneConnection) {
  // The streamed part is evaluated only if the assertion fails; it then connects once more to
  // obtain a message.
  ASSERT_FALSE(connect()) << connect().message();
  EXPECT_TRUE(connection_->connected());
  EXPECT_TRUE(connection_->tls_established());
  for (int i = 0; i < 2; ++i) {
    Fetched pong = get("/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6");
    ASSERT_FALSE(pong.error) << pong.error.message();
    EXPECT_EQ(pong.code.code, 200);
    EXPECT_EQ(pong.body, "{6F1C2B7E-93A4-4D58-B0E1-2C7A9F35D184}");
    // Looking up a missing name in the map inserts an empty string, so an absent header fails as a
    // mismatch. The key is in lower case.
    EXPECT_EQ(pong.headers["content-vqxversion"], "2026.12.17-testbed");
  }
  const auto records = testbed_->recorded_requests();
  ASSERT_EQ(records.size(), 2u);
  // Cuts out the 13 characters of the key and the 3 that follow, which is enough to compare the
  // two records without parsing JSON. Equal pieces mean that the second request did not open a
  // connection of its own.
  const auto connection_of = [](const std::string& line) {
    return line.substr(line.find("\"connection\":"), 16);
  };
  EXPECT_EQ(connection_of(records[0]), connection_of(records[1]));
}

TEST_F(HttpsConnectionTest, WritesFieldsInTheirOrder) {
  ASSERT_FALSE(connect());
  auto request = std::make_shared<HttpRequest>(HttpRequest::POST, "/anything");
  request->headers[boost::beast::http::field::user_agent] = "Extra/1";
  request->headers[boost::beast::http::field::accept] = "application/json";
  request->browser_pragma = "no-cache";
  Fetched answer = fetch(request);
  ASSERT_FALSE(answer.error) << answer.error.message();
  EXPECT_EQ(answer.code.code, 404);
  // The same request object is sent again, now with a body, so the two header blocks should differ
  // only by Content-Length.
  request->body = "{}";
  ASSERT_FALSE(fetch(request).error);
  const auto records = testbed_->recorded_requests();
  ASSERT_EQ(records.size(), 2u);
  // Host without port, our User-Agent first, the extra fields in the order of their names (a
  // second User-Agent where its entry stands), no Content-Length for an empty POST.
  // The record holds the header block as it came, JSON-escaped.
  const auto head_of = [](const std::string& line) {
    // The 8 skips the key with its opening quote, and the text ends at the next quote. This relies
    // on the header block having no quotes in it. Line ends appear as backslash sequences, which
    // is why the expected text doubles its backslashes.
    const size_t start = line.find("\"head\":\"") + 8;
    return line.substr(start, line.find('"', start) - start);
  };
  EXPECT_EQ(head_of(records[0]),
            "POST /anything HTTP/1.1\\r\\nHost: localhost\\r\\nUser-Agent: Boost.Beast/356\\r\\n"
            "Accept: application/json\\r\\nUser-Agent: Extra/1\\r\\nbrowser-pragma: no-cache\\r\\n"
            "\\r\\n");
  // Content-Length comes after the fields the connection sets itself and before the extra ones.
  EXPECT_EQ(head_of(records[1]),
            "POST /anything HTTP/1.1\\r\\nHost: localhost\\r\\nUser-Agent: Boost.Beast/356\\r\\n"
            "Content-Length: 2\\r\\nAccept: application/json\\r\\nUser-Agent: Extra/1\\r\\n"
            "browser-pragma: no-cache\\r\\n\\r\\n");
}

TEST_F(HttpsConnectionTest, EmptyTargetSendsNothing) {
  ASSERT_FALSE(connect());
  Fetched answer = get("");
  EXPECT_STREQ(answer.error.message(), "HTTP path is not defined");
  // Checks the server's side as well: the error must come before anything is written to the
  // socket.
  EXPECT_TRUE(testbed_->recorded_requests().empty());
}

TEST_F(HttpsConnectionTest, UnconnectedConnectionCannotSend) {
  Fetched answer = get("/x");
  EXPECT_STREQ(answer.error.message(), "SSL server name is not assigned.");
}

TEST_F(HttpsConnectionTest, ReadsEveryBodyFraming) {
  ASSERT_FALSE(connect());
  struct Case {
    const char* target;
    int status;
    size_t size;
    bool length_declared;
  };
  // 25165824 is 24 * 1024 * 1024, the largest accepted body; the test of oversized answers asks
  // for one byte more. The 204 answer has neither a body nor a length.
  const Case cases[] = {
      {"/testbed/blob?size=0", 200, 0, true},
      {"/testbed/blob?size=2500", 200, 2500, true},
      {"/testbed/blob?size=2500&mode=chunked", 200, 2500, false},
      {"/testbed/blob?mode=none&status=204", 204, 0, false},
      {"/testbed/blob?size=25165824", 200, 25165824, true},
  };
  // The cases share one connection, so each body must be read to its exact end or the next answer
  // would start in the wrong place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    auto request = std::make_shared<HttpRequest>(HttpRequest::GET, c.target);
    std::vector<uint64_t> lengths, progress;
    // The callbacks capture locals of this iteration by reference, which holds because fetch()
    // returns only when the request is finished.
    request->on_content_length = [&](uint64_t n) { lengths.push_back(n); };
    request->on_progress = [&](uint64_t n) { progress.push_back(n); };
    Fetched answer = fetch(request);
    ASSERT_FALSE(answer.error) << answer.error.message();
    EXPECT_EQ(answer.code.code, c.status);
    ASSERT_EQ(answer.body.size(), c.size);
    if (c.size > 0) {
      EXPECT_EQ(answer.body.substr(0, 3), "abc");
    }
    if (c.length_declared) {
      // A single element means that the callback runs exactly once, and it does so for a declared
      // length of 0 too.
      EXPECT_EQ(lengths, std::vector<uint64_t>{c.size});
    } else {
      EXPECT_TRUE(lengths.empty());
    }
    if (c.size == 0) {
      EXPECT_TRUE(progress.empty());
    } else {
      ASSERT_FALSE(progress.empty());
      // Progress reports running totals, not increments: they may not go down, and the last one
      // equals the body size. An empty body reports none.
      EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
      EXPECT_EQ(progress.back(), c.size);
    }
    EXPECT_TRUE(connection_->tls_established());
  }
  EXPECT_TRUE(log_.contains("D ... received HTTP 200, 2500, chunked") ||
              log_.contains("D ... received HTTP 200, chunked"));
  EXPECT_TRUE(log_.contains("D Response without content, return only code."));
}

TEST_F(HttpsConnectionTest, RefusesOversizedAnswers) {
  struct Case {
    const char* name;
    // Faults are JSON texts passed to the testbed; the empty one marks cases in which the target
    // alone provokes the failure.
    const char* fault;  // empty: none
    const char* target;
    const char* prefix;
  };
  // A declared length over the limit is refused while the header is handled, before any body is
  // read. A chunked answer announces no total, so its limit can be noticed only during the body,
  // and its message differs. An empty prefix selects that second form of message.
  const Case cases[] = {
      {"header above 8192 bytes", R"({"kind":"big_header","ms":9000})",
       "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6", "Cannot receive HTTP header: "},
      {"declared length above 24 MiB", "", "/testbed/blob?size=25165825",
       "Cannot receive HTTP header: "},
      {"declared length lie", R"({"kind":"big_body"})", "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6",
       "Cannot receive HTTP header: "},
      {"chunked body above 24 MiB", "", "/testbed/blob?size=25166000&mode=chunked", ""},
      {"closed in the middle of the body", R"({"kind":"close_mid"})",
       "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC", ""},
      {"closed without answer", R"({"kind":"drop"})", "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC",
       "Cannot receive HTTP header: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An answer given up halfway leaves the stream at an unknown position, so each case gets a
    // connection of its own.
    connection_ = std::make_unique<HttpsConnection>(context_);
    ASSERT_FALSE(connect());
    // Added once connected, so the fault meets the request and not the connect that the case
    // depends on.
    if (*c.fault) testbed_->add_fault(c.fault);
    Fetched answer = get(c.target);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(connection_->failed_step(), HttpsConnection::RequestStep::receive);
    if (*c.prefix) {
      EXPECT_TRUE(starts_with(answer.error.message(), c.prefix)) << answer.error.message();
    } else {
      EXPECT_NE(std::string(answer.error.message()).find("(on receiving data)"), std::string::npos)
          << answer.error.message();
    }
    // The testbed outlives the case, so its faults are removed before the next one.
    testbed_->clear_faults();
  }
}

TEST_F(HttpsConnectionTest, ConnectionCloseAnswerClosesTheConnection) {
  ASSERT_FALSE(connect());
  testbed_->add_fault(R"({"kind":"connection_close"})");
  Fetched first = get("/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6");
  ASSERT_FALSE(first.error) << first.error.message();
  EXPECT_EQ(first.code.code, 200);
  // The answer itself is delivered in full; only afterwards is the connection given up, and the
  // next request on it must fail instead of reconnecting by itself.
  EXPECT_FALSE(connection_->tls_established());
  EXPECT_TRUE(log_.contains("D Server asked to close connection"));
  Fetched second = get("/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6");
  EXPECT_TRUE(second.error);

  // A body that ends with the connection is not read at all.
  connection_ = std::make_unique<HttpsConnection>(context_);
  ASSERT_FALSE(connect());
  Fetched until_close = get("/testbed/blob?size=100&mode=close");
  ASSERT_FALSE(until_close.error);
  // The request succeeds with an empty body although the server sends 100 bytes, so a caller
  // cannot see from the error that data was left out.
  EXPECT_TRUE(until_close.body.empty());
  EXPECT_FALSE(connection_->tls_established());
}

TEST_F(HttpsConnectionTest, StopFlagEndsABodyRead) {
  ASSERT_FALSE(connect());
  auto request =
      std::make_shared<HttpRequest>(HttpRequest::GET, "/testbed/blob?size=200000&mode=chunked");
  uint64_t last = 0;
  // Raises the flag from inside the first progress report, when part of the body has already
  // arrived. The read must notice it before going on to the next part.
  request->on_progress = [&](uint64_t total) {
    last = total;
    stop_flag_->store(true);
  };
  Fetched answer = fetch(request);
  EXPECT_STREQ(answer.error.message(), "Stopped.");
  EXPECT_EQ(answer.error.code(), VELQUOR_E_OPERATION_ABORTED);
  // The status came with the header, so it stays available after the stop, and the body keeps
  // exactly the bytes last reported.
  EXPECT_EQ(answer.code.code, 200);
  EXPECT_EQ(answer.body.size(), last);
  EXPECT_LT(last, 200000u);
}

TEST_F(HttpsConnectionTest, StopFlagEndsConnectBeforeTheHandshake) {
  // Set before connecting, so the result does not depend on timing.
  stop_flag_->store(true);
  const Error stopped = connect();
  EXPECT_STREQ(stopped.message(), "Stopped.");
  EXPECT_EQ(stopped.code(), VELQUOR_E_OPERATION_ABORTED);
  EXPECT_FALSE(connection_->tls_established());
}

TEST_F(HttpsConnectionTest, StepOverItsTimeOutFails) {
  ASSERT_FALSE(connect());
  testbed_->add_fault(R"({"kind":"delay","ms":1500})");
  auto request =
      std::make_shared<HttpRequest>(HttpRequest::GET, "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6");
  // The server waits 1500 ms, longer than this one second, so the header cannot arrive in time.
  request->timeout = VELQUOR_SECONDS{1};
  Fetched answer = fetch(request);
  ASSERT_TRUE(answer.error);
  EXPECT_TRUE(starts_with(answer.error.message(), "Cannot receive HTTP header: "))
      << answer.error.message();
  EXPECT_NE(std::string(answer.error.message()).find("timeout"), std::string::npos);
  EXPECT_EQ(answer.error.code(), VELQUOR_E_TIMEOUT);
  EXPECT_EQ(connection_->failed_step(), HttpsConnection::RequestStep::receive);

  // A time-out finer than whole seconds holds instead of the seconds one.
  connection_ = std::make_unique<HttpsConnection>(context_);
  ASSERT_FALSE(connect());
  testbed_->add_fault(R"({"kind":"delay","ms":1500})");
  request->timeout = VELQUOR_SECONDS{30};
  // The 30 seconds alone would outlast the 1500 ms delay and let the request succeed, so a failure
  // here shows that the 300 ms limit was the one applied.
  request->step_timeout = std::chrono::milliseconds(300);
  Fetched fine = fetch(request);
  ASSERT_TRUE(fine.error);
  EXPECT_TRUE(starts_with(fine.error.message(), "Cannot receive HTTP header: "))
      << fine.error.message();

  // The next request's outcome replaces the failed step.
  testbed_->clear_faults();
  connection_ = std::make_unique<HttpsConnection>(context_);
  ASSERT_FALSE(connect());
  ASSERT_FALSE(get("/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6").error);
  EXPECT_EQ(connection_->failed_step(), HttpsConnection::RequestStep::none);
}

TEST_F(HttpsConnectionTest, RefusesWrongHostName) {
  // "127.1" reaches the testbed's address under a name no certificate of it carries (it names
  // localhost, and may name 127.0.0.1).
  const Error error = connect("127.1");
  ASSERT_TRUE(error);
  // The wording and the code both belong to the handshake, which shows that the TCP connection was
  // made and that the name check refused the server.
  EXPECT_TRUE(starts_with(error.message(), "Cannot perform SSL-handshake with 127.1 : "))
      << error.message();
  EXPECT_NE(std::string(error.message()).find("certificate verify failed"), std::string::npos)
      << error.message();
  EXPECT_EQ(error.code(), VELQUOR_E_SSL_HANDSHAKE);
  EXPECT_FALSE(connection_->tls_established());
}

TEST_F(HttpsConnectionTest, RefusesUnknownCertificateAuthority) {
  TestbedProcess::Options options;
  // This server's authority is not added to the trusted ones. The host name is the same as in the
  // successful tests, so the issuer is what makes verification fail.
  options.trust_ca = false;
  TestbedProcess stranger(options);
  const Error error = connect("localhost", stranger.https_ports().front());
  ASSERT_TRUE(error);
  EXPECT_TRUE(starts_with(error.message(), "Cannot perform SSL-handshake with localhost : "))
      << error.message();
  EXPECT_NE(std::string(error.message()).find("certificate verify failed"), std::string::npos);
}

TEST_F(HttpsConnectionTest, ReportsRefusedConnection) {
  // The inner scope starts a server only to learn a port and then ends it, so that nothing should
  // be listening there when connect() is called.
  uint16_t closed_port;
  {
    TestbedProcess::Options options;
    options.trust_ca = false;
    TestbedProcess gone(options);
    closed_port = gone.https_ports().front();
  }
  const Error error = connect("localhost", closed_port);
  ASSERT_TRUE(error);
  EXPECT_TRUE(starts_with(error.message(),
                          "Cannot connect to localhost:" + std::to_string(closed_port) + ": "))
      << error.message();
  // The system's refusal must be translated into the library's own code, distinct from a time-out
  // or a failed handshake.
  EXPECT_EQ(error.code(), VELQUOR_E_CONNECTION_REFUSED) << error.message();
}

}  // namespace
