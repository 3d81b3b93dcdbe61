#include "app/UpdateChecker.h"

#include "app/UpdateFeedAddress.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace korvanta {

namespace {

// A release feed is a few hundred bytes; anything much larger is not one.
constexpr qint64 maximumFeedSize = 64 * 1024;

} // namespace

UpdateChecker::UpdateChecker(DottedVersion currentVersion, std::chrono::milliseconds deadline,
                             QObject *parent)
    : QObject(parent)
    , currentVersion_(std::move(currentVersion)) {
    deadline_.setSingleShot(true);
    deadline_.setInterval(deadline);
    connect(&deadline_, &QTimer::timeout, this, &UpdateChecker::onDeadline);
}

void UpdateChecker::setFeedAddress(const QUrl &address) {
    feedAddress_ = isAllowedFeedAddress(address) ? address : QUrl();
    setCanCheck(!feedAddress_.isEmpty() && !reply_);
}

bool UpdateChecker::canCheckForUpdates() const {
    return canCheck_;
}

void UpdateChecker::setCanCheck(bool canCheck) {
    if (canCheck == canCheck_) return;
    canCheck_ = canCheck;
    emit canCheckForUpdatesChanged();
}

void UpdateChecker::checkForUpdates() {
    if (!canCheck_) return;
    QNetworkRequest request(feedAddress_);
    // Every redirect is checked against the same rule as the feed address itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    abort_ = Abort::none;
    reply_ = network_.get(request);
    // Qt stops reading once the feed is too large to be one, and onReadyRead then sees that at once.
    reply_->setReadBufferSize(maximumFeedSize + 1);
    connect(reply_, &QNetworkReply::redirected, this, &UpdateChecker::onRedirected);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateChecker::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &UpdateChecker::onFinished);
    deadline_.start();
    setCanCheck(false);
}

void UpdateChecker::onRedirected(const QUrl &target) {
    if (isAllowedFeedAddress(reply_->url().resolved(target))) {
        emit reply_->redirectAllowed();
        return;
    }
    abort_ = Abort::unsafeRedirect;
    reply_->abort();
}

void UpdateChecker::onReadyRead() {
    if (reply_->bytesAvailable() <= maximumFeedSize || abort_ != Abort::none) return;
    abort_ = Abort::tooLarge;
    reply_->abort();
}

void UpdateChecker::onDeadline() {
    abort_ = Abort::tooLate;
    reply_->abort();
}

void UpdateChecker::onFinished() {
    deadline_.stop();
    QNetworkReply *reply = reply_;
    result_ = resultOf(*reply);
    reply->deleteLater();
    reply_.clear();
    setCanCheck(!feedAddress_.isEmpty());
    emit checkFinished();
}

UpdateCheckResult UpdateChecker::resultOf(QNetworkReply &reply) const {
    switch (abort_) {
    case Abort::unsafeRedirect:
        return UpdateCheckResult::failed(
            QStringLiteral("The update server sent the check on to an address that is not secure."));
    case Abort::tooLarge:
        return UpdateCheckResult::unreadableFeed();
    case Abort::tooLate:
        return UpdateCheckResult::failed(QStringLiteral("The update server did not answer in time."));
    case Abort::none:
        break;
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300))
        return UpdateCheckResult::failed(
            QStringLiteral("The update server answered with an error (HTTP status %1).").arg(status.toInt()));
    if (reply.error() != QNetworkReply::NoError)
        return UpdateCheckResult::failed(
            QStringLiteral("The update server could not be reached (%1).").arg(reply.errorString()));
    return updateCheckResult(reply.readAll(), currentVersion_);
}

} // namespace korvanta
