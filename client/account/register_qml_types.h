#pragma once

// The login and account types of the QML module `velquor`: the singletons LoginController,
// OnBoardingController and ProfileController (over the program's login controller), and the
// creatable VQWebView.
void register_account_qml_types();
