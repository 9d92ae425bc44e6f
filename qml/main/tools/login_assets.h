#pragma once

#include <QString>

// Writes the login screens' pictures under `out`: login/bg-image-login.png, the three SVG strips
// of the promotional column, the social buttons' hover disc and neutral provider marks, and the
// captcha modal's spinner-dots.png. False when a file cannot be written.
bool login_pictures(const QString& out);
