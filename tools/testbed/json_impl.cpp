// Boost.JSON compiled into the testbed (header-only form, exactly one translation unit).
#include <boost/json/src.hpp>
