#pragma once

#include "client/account/user_password.h"
#include "libvelquor/api/startup_options.h"

// The routing library's credentials of the record: a plain or encrypted password, a Google or
// Discord access token (none for another provider), the authentication token, else none.
libvelquor::Credentials to_login_method(const UserPassword& credentials);
