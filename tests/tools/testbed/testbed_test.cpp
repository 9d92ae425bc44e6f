// velquor-testbed itself: command line, login, catalogue, remote pings, faults and its stop.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "libvelquor/webservice/decompressor.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/webservice/rsa_public_key.h"
#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

namespace wsp = Velquor_WebService_Protocol_L2;
namespace asio = boost::asio;
namespace json = boost::json;
using velquor_test::run_testbed;
using velquor_test::RunResult;
using velquor_test::TestbedProcess;

// These must match the account the testbed serves. The demo data set's test logs in with the same
// address and password, so both data sets need an account that accepts them.
constexpr const char* kEmail = "demo@velquor.test";
constexpr const char* kPassword = "testbed-demo-password";

// The helpers build on each other: encrypt fetches the testbed's key, login posts the encrypted
// password, good_login insists that it succeeds, and the others take the good answer apart. All go
// through testbed_, so what a test sets there has to be put back or used up. Tests that expect an
// exact number of records need those records to start without the requests of other tests.
class TestbedTest : public velquor_test::SharedTestbedTest {
 protected:
  static std::string encrypt(const std::string& plain) {
    // The key is fetched on each call, so the ciphertext fits the testbed that is running now and
    // no key has to be kept in the test.
    const auto pem = testbed_->request("GET", "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC").body;
    libvelquor::RsaPublicKey key(pem.data(), pem.size());
    std::string cipher;
    // encrypt reports a failure as a true value, hence EXPECT_FALSE for success. After a failure
    // the ciphertext is still returned, and the login that uses it fails as well.
    EXPECT_FALSE(key.encrypt(plain, cipher));
    return cipher;
  }

  // Takes the ciphertext, not the password, so a test can pair any address with any bytes: a right
  // password under another account, or bytes that no key made. The status is left to the caller,
  // because refusals are as much of interest as successes.
  static TestbedProcess::Response login(const std::string& email, const std::string& cipher) {
    wsp::AuthRequest request;
    request.set_email(email);
    request.set_encrypted_password(cipher);
    request.set_hwid("hwid");
    return testbed_->request("POST", "/v2/client/login", request.SerializeAsString());
  }

  // Returns a value, so it can only use EXPECT and not ASSERT, which needs a void function. After
  // a failed login the caller goes on with an empty or partly filled answer and may report further
  // failures; the first one is the cause.
  static wsp::AuthResponse good_login() {
    const auto answer = login(kEmail, encrypt(kPassword));
    EXPECT_EQ(answer.status, 200);
    wsp::AuthResponse response;
    EXPECT_TRUE(response.ParseFromString(answer.body));
    return response;
  }

  // The account document that a login answer carries, and its API token.
  static json::object document_of(const wsp::AuthResponse& login) {
    // The document travels as JSON text inside a protobuf field. Text that is no JSON object makes
    // parse or as_object throw, which gtest reports as a failure of the test.
    return json::parse(login.whmcs_http_response_body()).as_object();
  }
  static std::string api_token_of(const wsp::AuthResponse& login) {
    return std::string(document_of(login).at("token").as_string());
  }

  // Follows the link that the login answer carries, so it works only with the answer of a login
  // that succeeded. Each call is a real request: it is recorded and can use up a fault that is set
  // for this path.
  static wsp::InitialData2 catalogue_of(const wsp::AuthResponse& login) {
    wsp::InitialData2 catalogue;
    EXPECT_TRUE(catalogue.ParseFromString(libvelquor::decompress_gzip_to_string(
        testbed_->request("GET", login.initial_data_relative_link()).body)));
    return catalogue;
  }

  // The recorded requests to `path`, parsed.
  static std::vector<json::object> recorded_to(const std::string& path) {
    std::vector<json::object> found;
    for (const auto& line : testbed_->recorded_requests()) {
      json::object entry = json::parse(line).as_object();
      // The whole target is compared, so a record whose target differs in any character, a query
      // included, is left out. The order of the records is kept, and callers rely on it when they
      // index the result or take its last entry.
      if (entry.at("target").as_string() == path) found.push_back(std::move(entry));
    }
    return found;
  }

  static json::object ping_targets() {
    return json::parse(testbed_->request("GET", "/testbed/ping-targets").body).as_object();
  }
};

// Sends `bytes` to the UDP responder and returns what came back within `wait` (empty: nothing).
std::string udp_exchange(uint16_t port, const std::string& bytes, std::chrono::milliseconds wait) {
  asio::io_context context;
  // Port 0 lets the system pick a free source port. Each exchange has a socket of its own, so an
  // answer that arrives after its wait is not read by the next exchange as that one's answer.
  asio::ip::udp::socket socket(context, asio::ip::udp::endpoint(asio::ip::udp::v4(), 0));
  const asio::ip::udp::endpoint target(asio::ip::make_address_v4("127.0.0.1"), port);
  socket.send_to(asio::buffer(bytes), target);
  std::array<char, 512> buffer{};
  asio::ip::udp::endpoint sender;
  std::string answer;
  socket.async_receive_from(asio::buffer(buffer), sender,
                            [&](boost::system::error_code error, std::size_t size) {
                              // Only a datagram from the responder itself counts. There is a
                              // single receive, so a datagram from elsewhere would end the
                              // exchange with an empty answer.
                              if (!error && sender == target) answer.assign(buffer.data(), size);
                            });
  // run_for returns as soon as the one receive has completed, because the context then has no work
  // left. A wait of 10 seconds therefore costs nothing when the answer comes, while an exchange
  // that expects silence takes its whole wait. After a timeout the handler is never run, so its
  // references to the locals here are not used once the function has returned.
  context.run_for(wait);
  return answer;
}

TEST(TestbedCommandLine, HelpNamesTheOptions) {
  const RunResult help = run_testbed("--help");
  EXPECT_EQ(help.exit_code, 0);
  // The list holds a control path beside the options: the help text has to explain the fault
  // injection too, not just the command line.
  for (const char* option :
       {"--ca-out", "--https-port", "--endpoints", "--data", "--delays", "/testbed/fault"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
}

TEST(TestbedCommandLine, RefusesMissingOrMalformedData) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string bad = (dir / "velquor-testbed-bad.json").string();
  // The account is well formed and only the catalogue has a field that its message does not know.
  // The refusal must therefore name InitialData2, the message the catalogue is read into.
  std::ofstream(bad) << R"({"account": {"email": "a@b"}, "catalogue": {"no_such_field": 1}})";
  const RunResult malformed = run_testbed("--data " + bad + " --ca-out " + bad + ".pem");
  EXPECT_EQ(malformed.exit_code, 1);
  EXPECT_NE(malformed.output.find("InitialData2"), std::string::npos) << malformed.output;
  std::filesystem::remove(bad);

  // Exit code 2 is for a command line that lacks the data option, against 1 for data that was
  // named but refused. A script can tell the two apart by the code alone.
  EXPECT_EQ(run_testbed("--ca-out /dev/null").exit_code, 2);
}

// A data set's pictures are files below its own folder; anything else is refused at start.
TEST(TestbedCommandLine, RefusesPicturesItCannotServe) {
  const auto dir = std::filesystem::temp_directory_path() / "velquor-testbed-pictures";
  std::filesystem::create_directories(dir);
  // This file really exists one level above the data set's folder. The case with ../outside.png is
  // thus refused for where the file lies and not because it cannot be opened.
  std::ofstream(dir / "outside.png") << "bytes";
  const struct {
    const char* pictures;
    const char* says;
  } cases[] = {
      {R"(["a.png"])", "pictures must be an object"},
      {R"({"a.png": 1})", "pictures values must be file names"},
      {R"({"a.png": "missing.png"})", "cannot open"},
      {R"({"a.png": "../outside.png"})", "below the data set's folder"},
      {R"({"a.png": "/etc/hostname"})", "below the data set's folder"},
  };
  // The data file goes one folder deeper than outside.png, which makes sub the data set's folder.
  // Picture names are resolved against it: ../outside.png leads out of it, and missing.png lies
  // inside but does not exist.
  const std::string data = (dir / "sub" / "data.json").string();
  std::filesystem::create_directories(dir / "sub");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pictures);
    // The file is opened anew for each case, which empties it first, and the temporary stream
    // closes at the end of the statement. The testbed that starts next therefore reads the whole
    // new text.
    std::ofstream(data) << R"({"account": {"email": "a@b"}, "pictures": )" << c.pictures << "}";
    const RunResult refused = run_testbed("--data " + data + " --ca-out " + data + ".pem");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_NE(refused.output.find(c.says), std::string::npos) << refused.output;
  }
  std::filesystem::remove_all(dir);
}

// What `make run` shows: every demo app has an icon, served by the testbed on the port the
// catalogue came from, with the bytes its md5 names.
TEST(TestbedDemoData, EveryAppsIconIsServedWithTheBytesItsMd5Names) {
  // The data set is chosen when a testbed starts, so this test runs a process of its own and
  // repeats the login steps that the fixture's helpers do for the shared one.
  TestbedProcess::Options options;
  options.data_path = VQ_DEMO_DATA;
  TestbedProcess testbed(options);
  const auto pem = testbed.request("GET", "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC").body;
  libvelquor::RsaPublicKey key(pem.data(), pem.size());
  std::string cipher;
  ASSERT_FALSE(key.encrypt("testbed-demo-password", cipher));
  wsp::AuthRequest request;
  request.set_email(kEmail);
  request.set_encrypted_password(cipher);
  request.set_hwid("hwid");
  wsp::AuthResponse login;
  ASSERT_TRUE(login.ParseFromString(
      testbed.request("POST", "/v2/client/login", request.SerializeAsString()).body));
  wsp::InitialData2 catalogue;
  ASSERT_TRUE(catalogue.ParseFromString(libvelquor::decompress_gzip_to_string(
      testbed.request("GET", login.initial_data_relative_link()).body)));
  // Without this check an empty catalogue would pass, since the loop over the apps would have
  // nothing to look at.
  ASSERT_GT(catalogue.sorted_apps_size(), 0);

  const std::string base =
      "https://localhost:" + std::to_string(testbed.https_ports().front()) + "/testbed/picture/";
  for (const wsp::App& app : catalogue.sorted_apps()) {
    SCOPED_TRACE(app.name());
    ASSERT_TRUE(app.has_icon());
    const std::string& url = app.icon().url();
    // rfind with position 0 looks for the prefix at the start only, so 0 means that the address
    // begins with base. Base holds this process's first HTTPS port, so an address with a port
    // fixed in the data would fail here.
    ASSERT_EQ(url.rfind(base, 0), 0u) << url;
    const auto picture = testbed.request("GET", url.substr(url.find("/testbed/")));
    ASSERT_EQ(picture.status, 200);
    unsigned char digest[EVP_MAX_MD_SIZE];
    size_t size = 0;
    ASSERT_EQ(EVP_Q_digest(nullptr, "MD5", nullptr, picture.body.data(), picture.body.size(),
                           digest, &size),
              1);
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
      static constexpr char kDigits[] = "0123456789abcdef";
      // Writes the high four bits first and then the low four, in lower case: the byte 0xA7
      // becomes a7. The comparison below is one of text, so the md5 in the catalogue has to be
      // lower case too.
      hex += kDigits[digest[i] >> 4];
      hex += kDigits[digest[i] & 15];
    }
    EXPECT_EQ(hex, app.icon().md5());
    // A PNG file starts with the byte 0x89 followed by the letters PNG, hence three characters
    // from position 1. The md5 alone would also match a file of another kind.
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
  }
}

// Every refused command line names what is wrong and ends before anything listens.
TEST(TestbedCommandLine, RefusesBadOptionValues) {
  // Named for this process: two runs of the suite at once must not share the files.
  const auto dir = std::filesystem::temp_directory_path();
  const std::string own = std::to_string(::getpid());
  const std::string array_data = (dir / ("velquor-testbed-array-" + own + ".json")).string();
  const std::string broken_data = (dir / ("velquor-testbed-broken-" + own + ".json")).string();
  std::ofstream(array_data) << R"([{"account": {"email": "a@b"}}])";
  std::ofstream(broken_data) << R"({"account": )";
  // A valid data set and certificate path, so that the option added after it is the only thing
  // wrong. The trailing blank keeps that option apart from /dev/null. The last two cases leave
  // this prefix out, since there the data itself is what gets refused.
  const std::string data = "--data " + TestbedProcess::default_data_path() + " --ca-out /dev/null ";
  struct Case {
    std::string args;
    const char* message;
  };
  // The cases sit just past the limits: ports 65535 and 65536 for two endpoints, 0 and 65
  // endpoints, and the seed 18446744073709551616, which is 2 to the power of 64 and one more than
  // 64 bits hold. Negative values are written with an equals sign, so that the minus is read as
  // part of the value and not as the start of another option.
  const Case cases[] = {
      // Signed overflow of the last port once wrapped to ports 1..15.
      {data + "--https-port 2147483647 --endpoints 16", "every port must be in 1..65535"},
      {data + "--https-port 65535 --endpoints 2", "--https-port 65535 with 2 port(s)"},
      {data + "--https-port 65536", "--https-port 65536"},
      {data + "--https-port=-1", "--https-port -1"},
      {data + "--endpoints 0", "--endpoints must be 1..64"},
      {data + "--endpoints 65", "--endpoints must be 1..64"},
      {data + "--delays abc", "\"abc\" is not a delay"},
      {data + "--delays 5,10ms", "\"10ms\" is not a delay"},
      {data + "--delays=-3", "\"-3\" is not a delay"},
      {data + "--delays 99999999999", "\"99999999999\" is not a delay"},
      {data + "--bridge-seed=-1", "--bridge-seed: \"-1\""},
      {data + "--bridge-seed 18446744073709551616", "--bridge-seed: \"18446744073709551616\""},
      {data + "--bridge-seed x", "--bridge-seed: \"x\""},
      {"--ca-out /dev/null --data " + array_data, "is not a JSON object but an array"},
      {"--ca-out /dev/null --data " + broken_data, "is not JSON: "},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.args);
    const RunResult result = run_testbed(item.args);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.output.find(item.message), std::string::npos) << result.output;
    // Success is the text the C library gives for error number 0. Finding it in a refusal would
    // suggest a message built from an error code that was not set.
    EXPECT_EQ(result.output.find("Success"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("{\"https\""), std::string::npos) << result.output;
  }
  std::filesystem::remove(array_data);
  std::filesystem::remove(broken_data);
}

TEST(TestbedCommandLine, AcceptsTheEdgesOfTheRanges) {
  // The largest seed and an empty item between delays are fine.
  TestbedProcess::Options options;
  options.trust_ca = false;
  // The seed is 2 to the power of 64 minus 1, the largest that 64 bits hold and one below the seed
  // that RefusesBadOptionValues expects to be refused. The two tests together pin the limit from
  // both sides.
  options.extra_args = {"--bridge-seed", "18446744073709551615", "--delays", "0,,5"};
  TestbedProcess testbed(options);
  EXPECT_EQ(testbed.https_ports().size(), 1u);
}

TEST(TestbedCommandLine, ServesSeveralEndpoints) {
  TestbedProcess::Options options;
  options.endpoints = 3;
  options.trust_ca = false;
  TestbedProcess testbed(options);
  ASSERT_EQ(testbed.https_ports().size(), 3u);
  EXPECT_NE(testbed.https_ports()[0], testbed.https_ports()[1]);
  // This count follows the bridges of the catalogue and not the endpoints option; that both are 3
  // here is a coincidence of the data.
  EXPECT_EQ(testbed.bridge_tcp_ports().size(), 3u);  // one per bridge of the demo catalogue
  std::ifstream ca(testbed.ca_file());
  std::string first_line;
  // The first line of a PEM certificate shows that the file was written and is in the text form
  // that load_verify_file reads in handshake_verifies_name.
  std::getline(ca, first_line);
  EXPECT_EQ(first_line, "-----BEGIN CERTIFICATE-----");
}

// A client that checks the peer's name against `name` while it connects to 127.0.0.1.
bool handshake_verifies_name(uint16_t port, const std::string& ca_file, const std::string& name) {
  asio::io_context context;
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.load_verify_file(ca_file);
  // Without verify_peer OpenSSL would finish the handshake whatever the certificate check says,
  // and every name would seem to verify.
  tls.set_verify_mode(asio::ssl::verify_peer);
  asio::ssl::stream<asio::ip::tcp::socket> stream(context, tls);
  // The name is only compared with the certificate and has no part in where the connection goes.
  // That is how ::1 can be tested over IPv4. A name that is an IP address is compared with the
  // certificate's address entries, any other with its host names.
  stream.set_verify_callback(asio::ssl::host_name_verification(name));
  stream.next_layer().connect({asio::ip::make_address_v4("127.0.0.1"), port});
  boost::system::error_code error;
  // Only the handshake reports through an error code, because its failure is the answer being
  // asked for. Loading the certificate file or connecting throws instead, so that a testbed out of
  // reach is not taken for a name that does not verify.
  stream.handshake(asio::ssl::stream_base::client, error);
  return !error;
}

TEST_F(TestbedTest, CertificateNamesTheLoopbackHostEveryWayItIsWritten) {
  // The names that must fail are as important as the others: a neighbouring loopback address, a
  // foreign host, and a name that merely begins with localhost. A certificate or a check that
  // accepted anything would be caught by them.
  const struct {
    const char* name;
    bool verifies;
  } cases[] = {
      {"localhost", true},  {"127.0.0.1", true},     {"::1", true},
      {"127.0.0.2", false}, {"example.test", false}, {"localhost.example", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(handshake_verifies_name(testbed_->https_ports().front(), testbed_->ca_file(), c.name),
              c.verifies)
        << c.name;
  }
}

TEST_F(TestbedTest, LoginAnswers) {
  const wsp::AuthResponse ok = good_login();
  EXPECT_EQ(ok.status(), wsp::AuthResponse::SUCCESS);
  EXPECT_FALSE(ok.authentication_token().empty());
  EXPECT_FALSE(ok.authentication_session_id().empty());
  EXPECT_EQ(ok.user().email(), kEmail);
  EXPECT_EQ(ok.user().country_code(), "DE");
  EXPECT_TRUE(ok.has_ping_rule());
  EXPECT_EQ(ok.initial_data_relative_link().rfind("/v2/client/initial-data/", 0), 0u);

  struct Case {
    const char* name;
    std::string email;
    std::string cipher;
    int status;
    const char* body;
  };
  // The first three are refused with the same status and text, so the answer does not tell whether
  // the address, the password or the ciphertext was at fault. The last one carries the right
  // password and still gets 400, which shows that the form of the address is judged apart from the
  // credentials.
  const Case cases[] = {
      {"wrong password", kEmail, encrypt("wrong"), 401, "Incorrect email or password"},
      {"other account", "other@velquor.test", encrypt(kPassword), 401,
       "Incorrect email or password"},
      {"ciphertext of another key", kEmail, std::string(256, 'x'), 401,
       "Incorrect email or password"},
      {"not an e-mail", "demo", encrypt(kPassword), 400, "username invalid-email"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto answer = login(c.email, c.cipher);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body, c.body);
  }
  // Three bytes of 0xff begin a protobuf number that never ends, so the body cannot be parsed as a
  // request at all.
  EXPECT_EQ(testbed_->request("POST", "/v2/client/login", "\xff\xff\xff").status, 400);

  // The records tell the outcome but never the password.
  for (const auto& line : testbed_->recorded_requests()) {
    EXPECT_EQ(line.find(kPassword), std::string::npos);
  }
  const auto records = testbed_->recorded_requests();
  // Only good_login at the top may count. Two of the refused cases carried the right password, one
  // under another account and one with an address that is no e-mail, and neither may be recorded
  // as good credentials.
  EXPECT_EQ(std::count_if(records.begin(), records.end(),
                          [](const auto& line) {
                            return line.find("\"credentials_ok\":true") != std::string::npos;
                          }),
            1);
}

TEST_F(TestbedTest, TokenLogin) {
  const wsp::AuthResponse first = good_login();
  wsp::AuthRequest again;
  again.set_auth_method(wsp::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
  again.set_authentication_token(first.authentication_token());
  wsp::AuthResponse renewed;
  ASSERT_TRUE(renewed.ParseFromString(
      testbed_->request("POST", "/v2/client/login", again.SerializeAsString()).body));
  EXPECT_EQ(renewed.status(), wsp::AuthResponse::SUCCESS);
  // A login by token hands out a new session token instead of repeating the one it was given, so a
  // client has to keep the latest answer's token.
  EXPECT_NE(renewed.authentication_token(), first.authentication_token());

  // The account's API token, which the program keeps for its automatic login, logs in too.
  again.set_authentication_token(api_token_of(first));
  wsp::AuthResponse by_account;
  ASSERT_TRUE(by_account.ParseFromString(
      testbed_->request("POST", "/v2/client/login", again.SerializeAsString()).body));
  EXPECT_EQ(by_account.status(), wsp::AuthResponse::SUCCESS);
  const auto logins = recorded_to("/v2/client/login");
  // Guards the index below: with fewer than two records, size() - 2 would wrap round to a huge
  // number. The last two records are the token logins just made, the session token's first and
  // then the API token's.
  ASSERT_GE(logins.size(), 2u);
  EXPECT_EQ(logins[logins.size() - 2].at("login").at("token_kind"), json::value("session"));
  EXPECT_EQ(logins.back().at("login").at("token_kind"), json::value("account"));

  again.set_authentication_token("unknown");
  wsp::AuthResponse refused;
  ASSERT_TRUE(refused.ParseFromString(
      testbed_->request("POST", "/v2/client/login", again.SerializeAsString()).body));
  // An unknown token is told in the status field of an answer that parses, unlike a wrong
  // password, which gets 401 and plain text. A client has to look inside the answer to notice it.
  EXPECT_EQ(refused.status(), wsp::AuthResponse::TOKEN_NOT_FOUND);
}

TEST_F(TestbedTest, ServesTheCatalogueAndRemotePingsCompressed) {
  const wsp::AuthResponse login = good_login();
  const auto data = testbed_->request("GET", login.initial_data_relative_link());
  ASSERT_EQ(data.status, 200);
  wsp::InitialData2 catalogue;
  ASSERT_TRUE(catalogue.ParseFromString(libvelquor::decompress_gzip_to_string(data.body)));
  // These counts, and the two regions below, describe the data set that the shared testbed serves.
  // A change to that data needs a change here.
  EXPECT_EQ(catalogue.sorted_cities_size(), 2);
  EXPECT_EQ(catalogue.sorted_bridges_size(), 3);
  ASSERT_EQ(catalogue.sorted_apps_size(), 1);
  EXPECT_EQ(catalogue.sorted_apps(0).regions_size(), 2);
  EXPECT_EQ(testbed_->request("GET", "/v2/client/initial-data/unknown").status, 404);

  const char* remote = "/3c1f7a52-8d6b-4d97-a2c4-9b05e6d17f38?version=3";
  wsp::RemotePings3 pings;
  ASSERT_TRUE(pings.ParseFromString(
      libvelquor::decompress_gzip_to_string(testbed_->request("GET", remote).body)));
  EXPECT_EQ(pings.from_finals_size(), 2);
  // Replaces the remote pings as a whole: the new set has one bridge entry and no finals, so the
  // two finals seen before must be gone afterwards. ParseFromString clears the message first, so
  // nothing from the first answer can linger in pings and blur the check.
  ASSERT_EQ(testbed_
                ->request("POST", "/testbed/remote-pings",
                          R"({"from_bridges":[{"id":7,"to_bridges__bridge_id":[8],)"
                          R"("to_bridges__ping":[9]}]})")
                .status,
            200);
  ASSERT_TRUE(pings.ParseFromString(
      libvelquor::decompress_gzip_to_string(testbed_->request("GET", remote).body)));
  EXPECT_EQ(pings.from_finals_size(), 0);
  ASSERT_EQ(pings.from_bridges_size(), 1);
  EXPECT_EQ(pings.from_bridges(0).id(), 7u);
}

TEST_F(TestbedTest, InjectsFaultsOnRequest) {
  const char* remote = "/3c1f7a52-8d6b-4d97-a2c4-9b05e6d17f38";
  // A fault without a count serves for one request. Each is therefore set just before the request
  // that is to meet it, and the next one starts from normal service again.
  testbed_->add_fault(std::string(R"({"kind":"bad_gzip","path":")") + remote + "\"}");
  // The decompressor gives an empty string for data it cannot unpack, which is the sign here that
  // the body was damaged. A truncated body must have the same result and not yield the part that
  // could be read.
  EXPECT_EQ(libvelquor::decompress_gzip_to_string(testbed_->request("GET", remote).body), "");
  testbed_->add_fault(std::string(R"({"kind":"truncate","path":")") + remote + "\"}");
  EXPECT_EQ(libvelquor::decompress_gzip_to_string(testbed_->request("GET", remote).body), "");
  // Without a path the fault applies to any request, and the count of 2 is spent over both: the
  // remote pings get the 503, the key request gets the text busy, and the third request is served
  // normally.
  testbed_->add_fault(R"({"kind":"status","status":503,"value":"busy","count":2})");
  EXPECT_EQ(testbed_->request("GET", remote).status, 503);
  EXPECT_EQ(testbed_->request("GET", "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC").body, "busy");
  EXPECT_EQ(testbed_->request("GET", remote).status, 200);
  // A fault of an unknown kind is refused when it is given, so a misspelt kind shows up at once
  // and not as a fault that never happens.
  EXPECT_EQ(testbed_->request("POST", "/testbed/fault", R"({"kind":"nonsense"})").status, 400);
}

// Entries the service serves beside the data set's (an app the client may not be able to take):
// added after the data set's own, for as long as the fault lasts; a value that is no catalogue is
// refused when given.
TEST_F(TestbedTest, ServesMoreCatalogueEntriesOnRequest) {
  const wsp::AuthResponse login = good_login();
  // The extra entries are themselves JSON text inside a JSON string. Building the fault as an
  // object and serialising it does the escaping of the inner quotes. The star in the path stands
  // for the last part of the link, which login answers hand out.
  const auto add = [&](const std::string& value) {
    json::object fault{{"path", "/v2/client/initial-data/*"},
                       {"kind", "more_catalogue"},
                       {"count", 1},
                       {"value", value}};
    return testbed_->request("POST", "/testbed/fault", json::serialize(fault)).status;
  };
  const auto served = [&] {
    wsp::InitialData2 catalogue;
    EXPECT_TRUE(catalogue.ParseFromString(libvelquor::decompress_gzip_to_string(
        testbed_->request("GET", login.initial_data_relative_link()).body)));
    return catalogue;
  };
  ASSERT_EQ(add(R"({"sorted_apps":[{"id":9100,"name":"Ghost","proxy_rules":"proxify {}"}]})"), 200);
  // Kept in a variable because each call of served makes a new request. The fault has a count of
  // 1, so this first call uses it up and the call at the end of this group already gets the plain
  // catalogue.
  const wsp::InitialData2 more = served();
  ASSERT_EQ(more.sorted_apps_size(), 2);
  EXPECT_EQ(more.sorted_apps(0).id(), 5000u);
  EXPECT_EQ(more.sorted_apps(1).id(), 9100u);
  EXPECT_EQ(more.sorted_apps(1).proxy_rules(), "proxify {}");
  EXPECT_EQ(more.sorted_bridges_size(), 3) << "the rest of the catalogue as it was";
  EXPECT_EQ(served().sorted_apps_size(), 1) << "the fault's one answer is given";

  EXPECT_EQ(add(R"({"sorted_apps":[{"idx":1}]})"), 400);
  EXPECT_EQ(add("not json"), 400);
  // Neither of the refused values may have left a fault behind: the first has a field name that
  // the catalogue's entries do not know, the second is no JSON. The catalogue still has its one
  // app.
  EXPECT_EQ(served().sorted_apps_size(), 1);
}

TEST_F(TestbedTest, GamePingTargetsOnLoopbackAnswerAtTheirPorts) {
  EXPECT_NE(testbed_->ping_tcp_port(), 0);
  EXPECT_NE(testbed_->ping_udp_port(), 0);
  // The counters run on for as long as the testbed does, so they are read before anything is sent
  // and the checks at the end compare differences.
  const json::object state = ping_targets();
  EXPECT_EQ(state.at("tcp").as_int64(), testbed_->ping_tcp_port());
  EXPECT_EQ(state.at("udp").as_int64(), testbed_->ping_udp_port());

  // The served catalogue names the testbed's ports for every loopback target.
  std::string payload;
  // Indexed by the protocol's number in the enum, so the array has to stay larger than the highest
  // number that a data center in the catalogue uses.
  int by_protocol[4] = {};
  const wsp::InitialData2 catalogue = catalogue_of(good_login());
  for (const wsp::DataCenter& datacenter : catalogue.sorted_datacenters()) {
    SCOPED_TRACE(datacenter.alias());
    ASSERT_EQ(datacenter.ipv4(), 0x0100007Fu);  // 127.0.0.1, bytes in network order
    ++by_protocol[datacenter.protocol()];
    if (datacenter.protocol() == wsp::INTERNET_PROTOCOL_TCP) {
      EXPECT_EQ(datacenter.port(), testbed_->ping_tcp_port());
    }
    if (datacenter.protocol() == wsp::INTERNET_PROTOCOL_UDP) {
      EXPECT_EQ(datacenter.port(), testbed_->ping_udp_port());
      ASSERT_FALSE(datacenter.payload().empty());
      payload = datacenter.payload();
    }
  }
  EXPECT_GT(by_protocol[wsp::INTERNET_PROTOCOL_ICMP], 0);
  EXPECT_GT(by_protocol[wsp::INTERNET_PROTOCOL_TCP], 0);
  EXPECT_GT(by_protocol[wsp::INTERNET_PROTOCOL_UDP], 0);

  // The listener's port may be one that another program probing its own testbed knew before:
  // this test's connections are told by their source ports.
  const int64_t accepted = state.at("tcp_accepted").as_int64();
  std::vector<int64_t> own_ports;
  {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::make_address_v4("127.0.0.1"), testbed_->ping_tcp_port()});
    // The source port is read while the socket is still open, as a closed one has no local
    // endpoint. It is the only thing by which the listener's record can be matched to this
    // connection.
    own_ports.push_back(socket.local_endpoint().port());
  }
  // The payload comes back as it went; other bytes and a silenced responder get no answer.
  EXPECT_EQ(udp_exchange(testbed_->ping_udp_port(), payload, std::chrono::seconds(10)), payload);
  // Nothing tells the client that its bytes were ignored, so the test can only wait. 300 ms is a
  // compromise between a sure result and the time that each such check costs in full.
  EXPECT_EQ(udp_exchange(testbed_->ping_udp_port(), "other", std::chrono::milliseconds(300)), "");
  ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/silent", R"({"on":true})").status,
            200);
  EXPECT_EQ(udp_exchange(testbed_->ping_udp_port(), payload, std::chrono::milliseconds(300)), "");
  ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/silent", R"({"on":false})").status,
            200);
  EXPECT_EQ(udp_exchange(testbed_->ping_udp_port(), payload, std::chrono::seconds(10)), payload);
  EXPECT_EQ(testbed_->request("POST", "/testbed/ping-targets/silent", R"({"on":1})").status, 400);
  // Late answers still come back; a closed listener refuses until it is opened again.
  ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/delay", R"({"ms":150})").status, 200);
  // The answer is held back for 150 ms and this wait ends after 100, so nothing is seen here. The
  // testbed still counts it as answered, which the sum at the end includes.
  EXPECT_EQ(udp_exchange(testbed_->ping_udp_port(), payload, std::chrono::milliseconds(100)), "");
  ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/delay", R"({"ms":0})").status, 200);
  for (const char* bad : {R"({"ms":-1})", R"({"ms":"5"})", R"({})"}) {
    EXPECT_EQ(testbed_->request("POST", "/testbed/ping-targets/delay", bad).status, 400) << bad;
  }
  const auto connects = [&] {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    boost::system::error_code error;
    socket.connect({asio::ip::make_address_v4("127.0.0.1"), testbed_->ping_tcp_port()}, error);
    // Only a connection that succeeded is noted. The refused attempt while the listener is closed
    // leaves own_ports at one entry, and the one after it is opened again makes it two.
    if (!error) own_ports.push_back(socket.local_endpoint().port());
    return !error;
  };
  ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/tcp", R"({"on":false})").status, 200);
  EXPECT_FALSE(connects());
  EXPECT_FALSE(ping_targets().at("tcp_open").as_bool());
  ASSERT_EQ(testbed_->request("POST", "/testbed/ping-targets/tcp", R"({"on":true})").status, 200);
  EXPECT_TRUE(connects());

  // This test's connections the listener accepted, in its order.
  const auto accepted_own = [&](const json::object& targets) {
    std::vector<int64_t> own;
    for (const json::value& port : targets.at("tcp_accepted_from").as_array()) {
      if (std::find(own_ports.begin(), own_ports.end(), port.as_int64()) != own_ports.end())
        own.push_back(port.as_int64());
    }
    return own;
  };
  // The testbed counts an accept when its thread takes it, which may follow the question.
  json::object after = ping_targets();
  // Asks up to 500 times with 10 ms between, so about 5 seconds at the most, and stops as soon as
  // as many of the test's own ports are listed as it connected from. If the time runs out, the
  // comparison below fails and shows what is missing.
  for (int i = 0; i < 500 && accepted_own(after).size() < own_ports.size(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    after = ping_targets();
  }
  EXPECT_EQ(accepted_own(after), own_ports)
      << "each of this test's connections accepted once, in order";
  // A lower bound, because other programs may connect to the listener meanwhile. The two are the
  // connection made first and the one after the listener was opened again.
  EXPECT_GE(after.at("tcp_accepted").as_int64(), accepted + 2);
  // The three answered are the first payload, the one after silence was lifted, and the delayed
  // one that came too late for its client. The two ignored are the foreign bytes and the payload
  // sent during the silence.
  EXPECT_EQ(after.at("udp_answered").as_int64(), state.at("udp_answered").as_int64() + 3);
  EXPECT_EQ(after.at("udp_ignored").as_int64(), state.at("udp_ignored").as_int64() + 2);
}

TEST_F(TestbedTest, FeatureDataGoesToTokensOfALogin) {
  const char* path = "/v2/ping_for_games_feature_data";
  const std::string token = good_login().authentication_token();
  const auto served = testbed_->request("GET", path, "", {{"Authorization", "Bearer " + token}});
  ASSERT_EQ(served.status, 200);
  const json::object regions = json::parse(served.body).at("regionsByAppId").as_object();
  EXPECT_TRUE(regions.contains("5000"));

  struct Case {
    const char* name;
    TestbedProcess::Headers headers;
  };
  // The last case sends a token that is good, but without the word Bearer before it. It shows that
  // the header is checked in its full form and not merely searched for a known token.
  const Case refused[] = {
      {"no authorization", {}},
      {"unknown token", {{"Authorization", "Bearer unknown"}}},
      {"token without the scheme", {{"Authorization", token}}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(testbed_->request("GET", path, "", c.headers).status, 401);
  }

  // Replaced, it is served as it stands, also when it is no JSON.
  ASSERT_EQ(testbed_->request("POST", "/testbed/feature-data", "[not json").status, 200);
  EXPECT_EQ(testbed_->request("GET", path, "", {{"Authorization", "Bearer " + token}}).body,
            "[not json");
  // Puts back the body that was read before the replacement, as the testbed is shared and would go
  // on serving the broken text to the tests that follow.
  ASSERT_EQ(testbed_->request("POST", "/testbed/feature-data", served.body).status, 200);
}

TEST_F(TestbedTest, GameRequestsAreRecordedAsTheyCame) {
  const char* path = "/v2/game_requests";
  const std::string token = api_token_of(good_login());
  // The keys are out of alphabetical order on purpose. A record that had been parsed and written
  // out again with sorted keys would differ from this text, so the comparison below shows that the
  // bytes were kept.
  const std::string body = R"({"b":1,"a":{"d":2,"c":3}})";
  EXPECT_EQ(testbed_->request("POST", path, body, {{"X-Api-Token", token}}).status, 200);
  EXPECT_EQ(testbed_->request("POST", path, "[1]", {{"X-Api-Token", token}}).status, 400);
  testbed_->add_fault(
      R"({"path":"/v2/game_requests","kind":"status","status":429,"value":"slow down"})");
  const auto limited = testbed_->request("POST", path, body, {{"X-Api-Token", token}});
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.body, "slow down");

  const std::vector<json::object> requests = recorded_to(path);
  // Refused and faulted requests are recorded as well as the accepted one. The record holds the
  // status that was really sent, so the third shows 429 together with its full body.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].at("body").as_string(), body);
  EXPECT_TRUE(requests[0].at("token_known").as_bool());
  EXPECT_EQ(requests[0].at("status").as_int64(), 200);
  EXPECT_TRUE(requests[1].at("token_known").as_bool());
  EXPECT_EQ(requests[1].at("status").as_int64(), 400);
  EXPECT_EQ(requests[2].at("body").as_string(), body);
  EXPECT_EQ(requests[2].at("status").as_int64(), 429);
}

// The portal's signed-in links answer under the web-service address as under the control
// resource, and what was asked is kept with its query.
TEST_F(TestbedTest, PortalLinksThroughTheWebServiceAddress) {
  // The answers set here stay with the shared testbed: the default goes back however this ends.
  struct DefaultAnswerBack {
    // A destructor runs on every way out of the test, including the early return of a failed
    // ASSERT, which a call at the end of the test would miss.
    ~DefaultAnswerBack() {
      testbed_->request("POST", "/testbed/portal-answer?status=200",
                        R"({"url":"https://portal.example/signed-in"})");
    }
  } default_answer_back;
  ASSERT_EQ(testbed_
                ->request("POST", "/testbed/portal-answer?status=200",
                          R"({"url":"https://portal.example/kb"})")
                .status,
            200);
  const std::string token = api_token_of(good_login());
  // Two things are tried at once: a doubled slash after the prefix, which must still find the
  // resource, and an escaped query inside the path value, where %3F and %3D stand for ? and =.
  const auto link = testbed_->request("POST", "/portal-api//auth/sso?path=knowledgebase%3Fa%3D1",
                                      "", {{"Authorization", "Bearer " + token}});
  EXPECT_EQ(link.status, 200);
  EXPECT_EQ(link.body, R"({"url":"https://portal.example/kb"})");
  EXPECT_EQ(testbed_->request("GET", "/portal-api/auth/sso").status, 404) << "POST only";
  // Setting the answer also empties the list of what was asked, so the link requested above is
  // gone from it and only the next request remains to be checked.
  ASSERT_EQ(testbed_->request("POST", "/testbed/portal-answer?status=401", "no").status, 200);
  EXPECT_EQ(testbed_
                ->request("POST", "/portal-api/auth/sso?path=x", "",
                          {{"Authorization", "Bearer " + token}})
                .status,
            401);
  const json::array asked =
      json::parse(testbed_->request("GET", "/testbed/portal-asked").body).as_array();
  ASSERT_EQ(asked.size(), 1u) << "an answer set anew forgets what was asked";
  // The record leaves out the /portal-api prefix and keeps the query, which is the form the
  // control resource reports.
  EXPECT_EQ(asked[0].at("path").as_string(), "/auth/sso?path=x");
}

// The web site's pages that the program opens in the browser, with whatever query it adds: a page
// that says it is the testbed's; only those two paths, and only to read.
TEST_F(TestbedTest, TheWebSitesRegistrationAndPasswordResetPagesAreItsOwn) {
  struct Case {
    const char* method;
    const char* target;
    int status;
    const char* says;
  };
  // The neighbours /registered and /password check that the paths are matched whole and not by
  // their beginning. An empty text to look for is found in any body, so for the 404 cases only the
  // status counts.
  const Case cases[] = {
      {"GET", "/register?utm_source=Software_V5&utm_medium=Login", 200, "<h1>Create an account"},
      {"GET", "/register", 200, "no account is made here"},
      {"GET", "/password/reset?utm_campaign=button_password", 200, "<h1>Reset the password"},
      {"GET", "/password/reset", 200, "no e-mail is sent"},
      {"POST", "/register", 404, ""},
      {"GET", "/registered", 404, ""},
      {"GET", "/password", 404, ""},
  };
  for (const Case& c : cases) {
    const auto page = testbed_->request(c.method, c.target);
    EXPECT_EQ(page.status, c.status) << c.method << " " << c.target;
    EXPECT_NE(page.body.find(c.says), std::string::npos) << c.target << ": " << page.body;
  }
}

// A login's answer carries two tokens: the session's, for the library's own requests, and the
// account document's API token, for the program's web-API requests. Each resource takes only the
// one it names.
TEST_F(TestbedTest, ResourcesTakeTheTokenTheyName) {
  const wsp::AuthResponse login = good_login();
  const std::string session = login.authentication_token();
  const json::object document = document_of(login);
  const std::string api = api_token_of(login);
  ASSERT_FALSE(api.empty());
  EXPECT_NE(api, session);
  EXPECT_EQ(document.at("user").at("clientId").as_int64(), 90042);

  struct Resource {
    const char* name;
    const char* method;
    std::string target;
    std::string body;
    // Builds the headers for a given token, because each resource expects the token in a place of
    // its own: after the word Bearer, bare in Authorization, in X-Api-Token, or not in a header at
    // all.
    std::function<TestbedProcess::Headers(const std::string&)> headers;
    bool takes_session;  // the library's request
  };
  const auto bearer = [](const std::string& token) {
    return TestbedProcess::Headers{{"Authorization", "Bearer " + token},
                                   {"X-Client-Kind", "desktop"},
                                   {"Content-Type", "application/json"}};
  };
  const auto plain = [](const std::string& token) {
    return TestbedProcess::Headers{{"Authorization", token}};
  };
  const auto api_header = [](const std::string& token) {
    return TestbedProcess::Headers{{"X-Api-Token", token}};
  };
  const auto none = [](const std::string&) { return TestbedProcess::Headers{}; };
  // The ping rule request carries its token in the JSON body, so the body has to be made anew for
  // each token that is tried.
  const auto ping_rule_body = [](const std::string& token) {
    return json::serialize(
        json::object{{"authentication_token", token}, {"os", 1}, {"is_mobile_isp", false}});
  };
  const Resource resources[] = {
      {"inbox list", "GET", "/v2/inbox/messages?platform=desktop&initial_window_days=30", "",
       bearer, false},
      {"inbox inactive", "GET", "/v2/inbox/inactive?platform=desktop", "", bearer, false},
      {"banners", "GET", "/v2/content/desktop/home-banners?locale=en_US", "", plain, false},
      {"surveys", "GET", "/v2/content/desktop/surveys", "", plain, false},
      {"analytics", "POST", "/analytics/v1/events", R"({"events":[]})", bearer, false},
      {"portal", "POST", "/portal-api/auth/sso", "", bearer, false},
      {"game request", "POST", "/v2/game_requests", "{}", api_header, false},
      {"address lookup", "GET", "/v2/ping-monitor/ipfix?ip=127.0.0.1", "", bearer, false},
      {"ping rule", "POST", "/v2/client/ping-rule-request", "", none, false},
      {"feature data", "GET", "/v2/ping_for_games_feature_data", "", bearer, true},
  };
  for (const Resource& r : resources) {
    SCOPED_TRACE(r.name);
    const auto ask = [&](const std::string& token) {
      // The row is recognised by its name, so renaming it in the table without changing this text
      // would send an empty body and the case would fail.
      const std::string body = std::string(r.name) == "ping rule" ? ping_rule_body(token) : r.body;
      return testbed_->request(r.method, r.target, body, r.headers(token)).status;
    };
    // Each resource is asked three times: with the token it takes, with the other token of the
    // same login, and with one that nobody was given. The second is the telling one, as that token
    // is valid elsewhere and must still be refused here.
    EXPECT_EQ(ask(r.takes_session ? session : api), 200);
    EXPECT_EQ(ask(r.takes_session ? api : session), 401);
    EXPECT_EQ(ask("unknown"), 401);
  }
  // The portal's change of password: the account's token is known, the session's is not.
  const std::string change = R"({"oldPassword":"wrong","newPassword":"new"})";
  // The statuses are left aside: the old password is wrong, so the outcome of the change is not
  // the point. What matters is whether the record says that the token was known, true for the
  // account's and false for the session's.
  testbed_->request("POST", "/portal-api/auth/change-password", change, bearer(api));
  testbed_->request("POST", "/portal-api/auth/change-password", change, bearer(session));
  const auto changes = recorded_to("/portal-api/auth/change-password");
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(changes[0].at("change_password").at("token_known").as_bool());
  EXPECT_FALSE(changes[1].at("change_password").at("token_known").as_bool());
}

// Every event of a usage-event batch names the account whose API token the batch carries: its
// client id, plan label and country code.
TEST_F(TestbedTest, AnalyticsBatchesNameTheirAccount) {
  // Has to come before the login, which hands out the token for the account as this document
  // describes it. The client id and plan label here are what the batches below must repeat.
  ASSERT_EQ(testbed_
                ->request("POST", "/testbed/account-document",
                          R"({"user":{"clientId":77,"subscription":{"billingCycle":"Annually"}}})")
                .status,
            200);
  const std::string token = api_token_of(good_login());
  // Takes the replaced document away again once the login is done. The batch that names client 77
  // is still accepted after this, so the account stays tied to the token and not to the document
  // of the moment.
  testbed_->request("POST", "/testbed/account-document", "");
  const TestbedProcess::Headers headers{{"Authorization", "Bearer " + token},
                                        {"Content-Type", "application/json"}};
  // Takes the properties by value, so the emitter added here does not end up in the caller's
  // object, which the cases below copy again and again.
  const auto batch = [](json::object props) {
    props["emitter"] = "desktop_client";
    return json::serialize(
        json::object{{"events", json::array{json::object{{"group_name", "system"},
                                                         {"name", "viewed"},
                                                         {"props_ver", "v1"},
                                                         {"props", std::move(props)}}}}});
  };
  const json::object account{
      {"client_id", 77}, {"subscription_state", "Annually"}, {"user_country", "DE"}};
  EXPECT_EQ(testbed_->request("POST", "/analytics/v1/events", batch(account), headers).status, 200);

  struct Case {
    const char* name;
    const char* key;
    json::value value;
  };
  // Each case changes a single property of a batch that was just accepted, so a refusal can only
  // come from that property.
  const Case wrong[] = {
      {"the user id for the client id", "client_id", 1001},
      {"no plan label", "subscription_state", ""},
      {"another plan label", "subscription_state", "Free Account"},
      {"no country", "user_country", ""},
      {"the country's name", "user_country", "Germany"},
  };
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.name);
    json::object props = account;
    props[c.key] = c.value;
    EXPECT_EQ(testbed_->request("POST", "/analytics/v1/events", batch(props), headers).status, 400);
  }
  const auto posts = recorded_to("/analytics/v1/events");
  // One accepted batch and five refused ones, six records in all. The first of the refused is the
  // one with the user id, so posts[1] must name 1001 as the client id that did not match.
  ASSERT_EQ(posts.size(), 1u + std::size(wrong));
  EXPECT_TRUE(posts[0].contains("analytics"));
  EXPECT_EQ(posts[1].at("analytics_user_mismatch").at("client_id"), json::value(1001));
  EXPECT_FALSE(posts[1].contains("analytics")) << "a refused batch is not taken";
}

// The speed service's line rate: a download takes at least its size over the rate (a busy
// machine only makes it slower), every stream of a way shares it, and a malformed rate is refused.
TEST(TestbedSpeedRate, DownloadsMoveNoFasterThanTheLineRate) {
  TestbedProcess::Options options;
  options.trust_ca = false;
  TestbedProcess testbed(options);
  // An empty body, an array instead of an object, a negative rate, a rate given as text, and one
  // that is too large. Each has to be refused without a rate being set.
  for (const char* body : {"", "[]", R"({"mbps":-1})", R"({"mbps":"8"})", R"({"mbps":2000000})"}) {
    SCOPED_TRACE(body);
    EXPECT_EQ(testbed.request("POST", "/testbed/speed/rate", body).status, 400);
  }
  // 8 megabits a second are 1,000,000 bytes a second, which makes the arithmetic below simple.
  ASSERT_EQ(testbed.request("POST", "/testbed/speed/rate", R"({"mbps":8})").status, 200);
  const auto port = static_cast<uint16_t>(
      json::parse(testbed.request("GET", "/testbed/speed").body).at("port").to_number<int64_t>());
  // Two streams of 409,255 bytes each (code 452: 452 * 452 * 245388 / 122500), side by side over
  // a line of 1 MB/s: 0.82 s at least for both.
  asio::io_context context;
  std::array<asio::ip::tcp::socket, 2> clients{asio::ip::tcp::socket(context),
                                               asio::ip::tcp::socket(context)};
  const auto started = std::chrono::steady_clock::now();
  // Both requests are sent before either answer is read, so the downloads overlap. Asking for the
  // second only after the first had ended would take as long even if each stream had the full rate
  // to itself.
  for (auto& client : clients) {
    client.connect({asio::ip::make_address_v4("127.0.0.1"), port});
    asio::write(client, asio::buffer(std::string(
                            "GET /speedtest/random452x452.jpg HTTP/1.1\r\nHost: t\r\n\r\n")));
  }
  for (auto& client : clients) {
    std::array<char, 65536> chunk{};
    std::size_t got = 0;
    boost::system::error_code error;
    while (!error) got += client.read_some(asio::buffer(chunk), error);
    EXPECT_EQ(error, asio::error::eof);
    // The count includes the response head, so it is only held against a lower bound. The exact
    // size of the bodies is checked below with the testbed's own counter.
    EXPECT_GT(got, 409'000u);
  }
  // Both streams together are 818,510 bytes, which take 0.8185 s at 1,000,000 bytes a second; 800
  // ms leaves a little room. If each stream had a rate of its own, both would be done in about
  // 0.41 s and the check would fail.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(800));
  EXPECT_EQ(json::parse(testbed.request("GET", "/testbed/speed").body)
                .at("downloaded")
                .to_number<int64_t>(),
            2 * 409'255);
}

// A stop while clients hold connections open, in each state a client can leave one in, ends the
// testbed as normally as an idle one: a test's testbed ends that way after every test program.
TEST(TestbedShutdown, EndsNormallyWhileClientsHoldConnectionsOpen) {
  // A number of bytes that no download reaches, so the reading loop ends only when the server
  // closes its side.
  constexpr std::size_t kToTheEnd = SIZE_MAX;
  struct Case {
    const char* name;
    const char* service;  // "http", or the control resource that names the port
    std::string request;
    std::size_t read;  // bytes read before the stop; kToTheEnd: up to the server's end of stream
  };
  const Case cases[] = {
      {"speed-test download in the middle of its body", "speed",
       "GET /speedtest/random4000x4000.jpg HTTP/1.1\r\nHost: t\r\n\r\n", 4096},
      {"speed-test download sent whole, the client not closed yet", "speed",
       "GET /speedtest/random10x10.jpg HTTP/1.1\r\nHost: t\r\n\r\n", kToTheEnd},
      {"speed-test upload in the middle of its body", "speed",
       "POST /speedtest/upload HTTP/1.1\r\nHost: t\r\nContent-Length: 1000000\r\n\r\n" +
           std::string(1000, 'u'),
       0},
      {"speed-test request head not complete", "speed", "GET /speedtest/conf", 0},
      {"web API request body not complete", "http",
       "POST /v2/game_requests HTTP/1.1\r\nHost: t\r\nContent-Length: 100\r\n\r\n{", 0},
      {"diagnostics record without its line end", "diagnostics", "{\"mode\":", 0},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    TestbedProcess::Options options;
    options.trust_ca = false;
    // Each case ends its testbed, so each needs a new one.
    TestbedProcess testbed(options);
    // The web API's port is known from the start of the testbed, while the speed and diagnostics
    // services name theirs through their control resource. The service name in the table is also
    // the last part of that resource's path.
    const uint16_t port =
        std::string(item.service) == "http"
            ? testbed.http_ports().at(0)
            : static_cast<uint16_t>(
                  json::parse(testbed.request("GET", std::string("/testbed/") + item.service).body)
                      .at("port")
                      .to_number<int64_t>());
    ASSERT_NE(port, 0);
    asio::io_context context;
    asio::ip::tcp::socket client(context);
    client.connect({asio::ip::make_address_v4("127.0.0.1"), port});
    // write returns when the system has taken all the bytes, which does not mean that the testbed
    // has read them. For the cases that read nothing, the stop may come before or after it has
    // looked at the request, and it has to end normally either way.
    asio::write(client, asio::buffer(item.request));
    std::array<char, 4096> chunk{};
    std::size_t got = 0;
    boost::system::error_code error;
    while (got < item.read && !error) got += client.read_some(asio::buffer(chunk), error);
    // Reading to the end has to finish with eof, which shows that the whole answer was sent while
    // this side stays open. The other cases must have no error, since a connection that was
    // already broken would not test the stop at all. With a read of 0 the loop is not entered and
    // error keeps its initial value.
    if (item.read == kToTheEnd) {
      ASSERT_EQ(error, asio::error::eof);
    } else {
      ASSERT_FALSE(error) << error.message();
    }

    // The client socket is still in scope and open here, which is the point of the test: closing
    // it earlier would leave the testbed idle.
    const int status = testbed.stop();
    // The value is a wait status and not an exit code, so it has to be taken apart with the
    // macros. A process that was ended by a signal has no exit code to compare, hence the ASSERT
    // before the next check.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
