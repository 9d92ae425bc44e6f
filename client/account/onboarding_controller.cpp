#include "client/account/onboarding_controller.h"

#include <QJsonDocument>

#include "client/log/log.h"
#include "client/settings/disk_storage.h"

namespace {

constexpr char kStep[] = "step";
constexpr char kInProgress[] = "onboardingInProgress";
constexpr char kCompleted[] = "onboardingCompleted";
constexpr char kCarousel[] = "firstOnboardingCarouselUsage";
constexpr char kGuidedTour[] = "guidedTourFinalized";

}  // namespace

OnBoardingController::OnBoardingController(DiskStorage& storage, Track track, QObject* parent)
    : QObject(parent), storage_(storage), track_(std::move(track)) {
  load();
  relay_changes(storage_.state.skip_diagnostics_onboarding, this,
                &OnBoardingController::skipShowOnboardingCarouselChanged);
}

void OnBoardingController::load() {
  const QString text = storage_.state.on_boarding.value();
  record_ = text.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(text.toUtf8()).object();
}

void OnBoardingController::save() {
  storage_.state.on_boarding.set_value(
      QString::fromUtf8(QJsonDocument(record_).toJson(QJsonDocument::Compact)));
}

bool OnBoardingController::flag(const char* key, bool fallback) const {
  const QJsonValue value = record_.value(QLatin1String(key));
  return value.isBool() ? value.toBool() : fallback;
}

int OnBoardingController::step() const {
  const QJsonValue value = record_.value(QLatin1String(kStep));
  return value.isDouble() ? value.toInt() : 0;
}

bool OnBoardingController::isOnboardingInProgress() const { return flag(kInProgress, false); }
bool OnBoardingController::isOnboardingCompleted() const { return flag(kCompleted, false); }
bool OnBoardingController::firstOnboardingCarouselUsage() const { return flag(kCarousel, true); }
bool OnBoardingController::isGuidedTourFinalized() const { return flag(kGuidedTour, false); }

bool OnBoardingController::skipShowOnboardingCarousel() const {
  return storage_.state.skip_diagnostics_onboarding.value();
}

void OnBoardingController::setStep(int val) {
  record_.insert(QLatin1String(kStep), val);
  save();
  emit stepChanged(val);
}

void OnBoardingController::setIsOnboardingInProgress(bool val) {
  record_.insert(QLatin1String(kInProgress), val);
  save();
  emit isOnboardingInProgressChanged(val);
}

void OnBoardingController::setfirstOnboardingCarouselUsage(bool val) {
  record_.insert(QLatin1String(kCarousel), val);
  save();
  emit firstOnboardingCarouselUsageChanged(val);
}

void OnBoardingController::setIsOnboardingCompleted(bool val) {
  const bool was = isOnboardingCompleted();
  record_.insert(QLatin1String(kCompleted), val);
  save();
  emit isOnboardingCompletedChanged(val);
  if (!was && val) {
    if (log_exists()) log_debug("Notify about onboarding completion");
    if (track_) track_(QStringLiteral("HOME_ONBOARDING_COMPLETED"), {});
  }
}

void OnBoardingController::setIsGuidedTourFinalized(bool val) {
  const bool was = isGuidedTourFinalized();
  // A latch: once finalized, only reset() clears it.
  if (was && !val) return;
  record_.insert(QLatin1String(kGuidedTour), val);
  save();
  emit isGuidedTourFinalizedChanged(val);
  if (!was && val) {
    if (log_exists()) log_debug("Notify about guided tour finalization");
    if (track_) track_(QStringLiteral("APP_GUIDED_TOUR_FINISH_USED"), {});
  }
}

void OnBoardingController::setSkipShowOnboardingCarousel(bool val) {
  storage_.state.skip_diagnostics_onboarding.set_value(val);
}

void OnBoardingController::setDiagnosticsOnboardingShown(bool val) {
  diagnosticsOnboardingShown_ = val;
  emit diagnosticsOnboardingShownChanged(val);
}

void OnBoardingController::resetStep() {
  if (step() != 0) setStep(0);
}
void OnBoardingController::resetIsOnboardingInProgress() {
  if (isOnboardingInProgress()) setIsOnboardingInProgress(false);
}
void OnBoardingController::resetIsOnboardingCompleted() {
  if (isOnboardingCompleted()) setIsOnboardingCompleted(false);
}
void OnBoardingController::resetfirstOnboardingCarouselUsage() {
  if (!firstOnboardingCarouselUsage()) setfirstOnboardingCarouselUsage(true);
}
void OnBoardingController::resetSkipShowOnboardingCarousel() {
  if (skipShowOnboardingCarousel()) setSkipShowOnboardingCarousel(false);
}
void OnBoardingController::resetDiagnosticsOnboardingShown() {
  if (diagnosticsOnboardingShown_) setDiagnosticsOnboardingShown(false);
}
void OnBoardingController::resetIsGuidedTourFinalized() {
  if (isGuidedTourFinalized()) setIsGuidedTourFinalized(false);
}

void OnBoardingController::reset() {
  storage_.state.on_boarding.erase();
  load();
  emit stepChanged(step());
  emit isOnboardingInProgressChanged(isOnboardingInProgress());
  emit isOnboardingCompletedChanged(isOnboardingCompleted());
  emit firstOnboardingCarouselUsageChanged(firstOnboardingCarouselUsage());
}
