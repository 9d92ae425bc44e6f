// Services without a hooks() list that the composition root makes: the cache's hooks are its
// public member and the one its constructor fills, the panel's parts are a struct; the timer's
// member is its own state, which no maker gives.
#pragma once

#include <functional>

class Cache {
 public:
  explicit Cache(std::function<bool()> closing);
  std::function<void(int)> fetch;

 private:
  std::function<bool()> closing_;
};

class Panel {
 public:
  struct Parts {
    std::function<void()> show;
  };
};

class Timer {
 public:
  Timer();

 private:
  std::function<void()> pending_;
};
