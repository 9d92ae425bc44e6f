#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace velquor_testbed {

namespace wsp = Velquor_WebService_Protocol_L2;

// What the testbed serves: a demo account, the catalogue and the server-measured pings, and the
// settings of its bridges, read from a small JSON file. Messages use the protobuf JSON
// mapping of their message types.
struct Dataset {
  std::string content_version;
  std::string email;
  std::string password;
  wsp::AuthResponse_User user;
  // The account back end's document of the demo account (JSON object text) that the login answers
  // carry; each login adds the account's API token to it.
  std::string account_document = R"({"user":{"clientId":90042}})";
  wsp::PingRule ping_rule;
  wsp::InitialData2 catalogue;
  wsp::RemotePings3 remote_pings;
  std::deque<wsp::ServerEventResponse> server_events;
  // The games' ping regions, served as they stand (JSON text); "{}" when the data set has none.
  std::string ping_for_games_feature_data = "{}";
  // 32 hex digits: the IV the bridges share with the library for the credentials block; empty
  // when the data set has none.
  std::string bridge_credentials_iv;
  // The statistics resource: the request headers it requires (name, value) and the JSON body it
  // answers; absent when the data set has no "stats" object.
  struct Stats {
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
  };
  std::optional<Stats> stats;
  // The remote content served from the start (JSON texts; empty: none until a test sets it):
  // the inbox's messages (an array; a message's "first_published_days_ago": N stands for a
  // "first_published_at" N days before the start), the home page's banners (the results array),
  // the remote configuration's entries (an array of {"key","value"}) and the survey list
  // document.
  std::string inbox_messages;
  std::string banners;
  std::string remote_config;
  std::string surveys;
  // Picture files served from the start under /testbed/picture/NAME (NAME -> the file's bytes):
  // the data set's "pictures" object names each file relative to the data set's own folder.
  std::map<std::string, std::string> pictures;
};

// Throws std::runtime_error with the reason when the file cannot be read or is malformed.
Dataset load_dataset(const std::string& path);

// Parses one message from its JSON mapping; throws std::runtime_error when it does not fit.
void parse_json_message(const std::string& json, google::protobuf::Message* message);

}  // namespace velquor_testbed
