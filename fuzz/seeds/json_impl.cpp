// Boost.JSON is used header-only: its implementation is compiled once here for the seed writer.
#include <boost/json/src.hpp>
