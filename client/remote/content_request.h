#pragma once

#include <QNetworkRequest>
#include <QString>
#include <optional>
#include <string>

// The request of a signed-in content client (banners, surveys): tagged with `tag` for the access
// manager, a JSON content type and the account's token as "Authorization". Nothing, with the
// Warning "[<client>] Cannot getRequest: account service unavailable", while nobody is signed in.
std::optional<QNetworkRequest> signed_in_content_request(const QString& token,
                                                         const QByteArray& tag,
                                                         const std::string& client);
