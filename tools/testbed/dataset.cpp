#include "tools/testbed/dataset.h"

#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velquor_testbed {

namespace json = boost::json;

void parse_json_message(const std::string& json, google::protobuf::Message* message) {
  google::protobuf::util::JsonParseOptions options;
  options.ignore_unknown_fields = false;
  const auto status = google::protobuf::util::JsonStringToMessage(json, message, options);
  if (!status.ok()) {
    throw std::runtime_error(message->GetTypeName() + ": " + status.ToString());
  }
}

namespace {

void parse_member(const json::object& object, const char* key, google::protobuf::Message* message) {
  if (const auto* value = object.if_contains(key)) {
    parse_json_message(json::serialize(*value), message);
  }
}

std::string string_member(const json::object& object, const char* key) {
  const auto* value = object.if_contains(key);
  if (value == nullptr) return {};
  if (!value->is_string()) throw std::runtime_error(std::string(key) + " must be a string");
  return std::string(value->as_string());
}

const char* kind_of(const json::value& value) {
  switch (value.kind()) {
    case json::kind::array:
      return "an array";
    case json::kind::string:
      return "a string";
    case json::kind::bool_:
      return "a boolean";
    case json::kind::null:
      return "null";
    default:
      return "a number";
  }
}

}  // namespace

Dataset load_dataset(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open data set " + path);
  std::stringstream text;
  text << file.rdbuf();

  json::error_code error;
  json::value root = json::parse(text.str(), error);
  if (error) throw std::runtime_error("data set " + path + " is not JSON: " + error.message());
  if (!root.is_object()) {
    throw std::runtime_error("data set " + path + " is not a JSON object but " + kind_of(root));
  }
  const json::object& top = root.as_object();

  Dataset dataset;
  dataset.content_version = string_member(top, "content_version");
  dataset.bridge_credentials_iv = string_member(top, "bridge_credentials_iv");
  if (const auto* account = top.if_contains("account")) {
    if (!account->is_object()) throw std::runtime_error("account must be an object");
    const auto& object = account->as_object();
    dataset.email = string_member(object, "email");
    dataset.password = string_member(object, "password");
    parse_member(object, "user", &dataset.user);
    parse_member(object, "ping_rule", &dataset.ping_rule);
    if (const auto* document = object.if_contains("document")) {
      if (!document->is_object()) throw std::runtime_error("account.document must be an object");
      dataset.account_document = json::serialize(*document);
    }
  }
  if (dataset.email.empty()) throw std::runtime_error("the data set has no account e-mail");
  dataset.user.set_email(dataset.email);
  parse_member(top, "catalogue", &dataset.catalogue);
  parse_member(top, "remote_pings", &dataset.remote_pings);
  if (const auto* events = top.if_contains("server_events")) {
    if (!events->is_array()) throw std::runtime_error("server_events must be an array");
    for (const auto& event : events->as_array()) {
      wsp::ServerEventResponse response;
      parse_json_message(json::serialize(event), &response);
      dataset.server_events.push_back(std::move(response));
    }
  }
  if (const auto* feature_data = top.if_contains("ping_for_games_feature_data")) {
    if (!feature_data->is_object()) {
      throw std::runtime_error("ping_for_games_feature_data must be an object");
    }
    dataset.ping_for_games_feature_data = json::serialize(*feature_data);
  }
  if (const auto* stats = top.if_contains("stats")) {
    if (!stats->is_object()) throw std::runtime_error("stats must be an object");
    const auto& object = stats->as_object();
    Dataset::Stats served;
    if (const auto* headers = object.if_contains("headers")) {
      if (!headers->is_object()) throw std::runtime_error("stats.headers must be an object");
      for (const auto& [name, value] : headers->as_object()) {
        if (!value.is_string()) throw std::runtime_error("stats.headers values must be texts");
        served.headers.emplace_back(std::string(name), std::string(value.as_string()));
      }
    }
    const auto* body = object.if_contains("body");
    served.body = body ? json::serialize(*body) : std::string("{}");
    dataset.stats = std::move(served);
  }
  if (const auto* content = top.if_contains("content")) {
    if (!content->is_object()) throw std::runtime_error("content must be an object");
    const auto& object = content->as_object();
    const auto member = [&object](const char* key, json::kind kind, std::string& out) {
      const auto* value = object.if_contains(key);
      if (value == nullptr) return;
      if (value->kind() != kind) {
        throw std::runtime_error(std::string("content.") + key + " must be " +
                                 (kind == json::kind::array ? "an array" : "an object"));
      }
      out = json::serialize(*value);
    };
    member("inbox", json::kind::array, dataset.inbox_messages);
    member("banners", json::kind::array, dataset.banners);
    member("remote_config", json::kind::array, dataset.remote_config);
    member("surveys", json::kind::object, dataset.surveys);
  }
  if (const auto* pictures = top.if_contains("pictures")) {
    if (!pictures->is_object()) throw std::runtime_error("pictures must be an object");
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const auto& [name, file] : pictures->as_object()) {
      if (!file.is_string()) throw std::runtime_error("pictures values must be file names");
      const std::filesystem::path relative(std::string(file.as_string()));
      // The files belong to the data set: nothing outside its folder is served.
      if (relative.empty() || relative.is_absolute() ||
          std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        throw std::runtime_error("picture " + std::string(name) +
                                 ": a file below the data set's folder expected");
      }
      std::ifstream picture(folder / relative, std::ios::binary);
      if (!picture) {
        throw std::runtime_error("picture " + std::string(name) + ": cannot open " +
                                 (folder / relative).string());
      }
      std::stringstream bytes;
      bytes << picture.rdbuf();
      dataset.pictures[std::string(name)] = bytes.str();
    }
  }
  return dataset;
}

}  // namespace velquor_testbed
