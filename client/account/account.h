#pragma once

// Least form of the signed-in user's record until the login issue brings the real one to this
// folder: what the client core reads of it.

#include <QString>

#include <string>

class Account {
 public:
  QString email;
  int user_id = 0;
  std::string hwid;  // the machine's hardware identifier sent with the login
  QString token;     // the authentication token of the login
};
