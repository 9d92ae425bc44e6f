#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

#include "client/common/service_hooks.h"

class DiskStorage;

// The user interface's memory of the first-use experience: the tutorial's step and state, the
// onboarding carousel, the guided tour, the diagnostics onboarding. The record is kept in the
// settings as compact JSON; completing the onboarding and finalizing the guided tour are reported
// as usage events. GUI thread.
class OnBoardingController : public QObject {
  Q_OBJECT
  Q_PROPERTY(int step READ step WRITE setStep RESET resetStep NOTIFY stepChanged)
  Q_PROPERTY(bool isOnboardingInProgress READ isOnboardingInProgress WRITE setIsOnboardingInProgress
                 RESET resetIsOnboardingInProgress NOTIFY isOnboardingInProgressChanged)
  Q_PROPERTY(bool isOnboardingCompleted READ isOnboardingCompleted WRITE setIsOnboardingCompleted
                 RESET resetIsOnboardingCompleted NOTIFY isOnboardingCompletedChanged)
  Q_PROPERTY(bool firstOnboardingCarouselUsage READ firstOnboardingCarouselUsage WRITE
                 setfirstOnboardingCarouselUsage RESET resetfirstOnboardingCarouselUsage NOTIFY
                     firstOnboardingCarouselUsageChanged)
  Q_PROPERTY(bool skipShowOnboardingCarousel READ skipShowOnboardingCarousel WRITE
                 setSkipShowOnboardingCarousel RESET resetSkipShowOnboardingCarousel NOTIFY
                     skipShowOnboardingCarouselChanged)
  Q_PROPERTY(bool diagnosticsOnboardingShown READ diagnosticsOnboardingShown WRITE
                 setDiagnosticsOnboardingShown RESET resetDiagnosticsOnboardingShown NOTIFY
                     diagnosticsOnboardingShownChanged)
  Q_PROPERTY(bool isGuidedTourFinalized READ isGuidedTourFinalized WRITE setIsGuidedTourFinalized
                 RESET resetIsGuidedTourFinalized NOTIFY isGuidedTourFinalizedChanged)

 public:
  // Reports a usage event by its name ("HOME_ONBOARDING_COMPLETED", ...).
  using Track = std::function<void(const QString& event, const QVariantMap& properties)>;

  OnBoardingController(DiskStorage& storage, Track track, QObject* parent = nullptr);
  // The hook above, for the check of the one who makes the controller.
  ServiceHooks hooks() const { return {{"track", bool(track_)}}; }

  int step() const;
  bool isOnboardingInProgress() const;
  bool isOnboardingCompleted() const;
  bool firstOnboardingCarouselUsage() const;
  bool skipShowOnboardingCarousel() const;
  bool diagnosticsOnboardingShown() const { return diagnosticsOnboardingShown_; }
  bool isGuidedTourFinalized() const;

  // Erases the record: every record flag reads its default again.
  Q_INVOKABLE void reset();

 public slots:
  void setStep(int val);
  void resetStep();
  void setIsOnboardingInProgress(bool val);
  void resetIsOnboardingInProgress();
  void setIsOnboardingCompleted(bool val);
  void resetIsOnboardingCompleted();
  void setfirstOnboardingCarouselUsage(bool val);
  void resetfirstOnboardingCarouselUsage();
  void setSkipShowOnboardingCarousel(bool val);
  void resetSkipShowOnboardingCarousel();
  void setDiagnosticsOnboardingShown(bool val);
  void resetDiagnosticsOnboardingShown();
  void setIsGuidedTourFinalized(bool val);
  void resetIsGuidedTourFinalized();

 signals:
  void stepChanged(int value);
  void isOnboardingInProgressChanged(bool value);
  void isOnboardingCompletedChanged(bool value);
  void firstOnboardingCarouselUsageChanged(bool value);
  void skipShowOnboardingCarouselChanged(bool value);
  void diagnosticsOnboardingShownChanged(bool value);
  void isGuidedTourFinalizedChanged(bool value);

 private:
  void load();
  void save();
  bool flag(const char* key, bool fallback) const;

  DiskStorage& storage_;
  Track track_;
  QJsonObject record_;
  bool diagnosticsOnboardingShown_ = false;
};
