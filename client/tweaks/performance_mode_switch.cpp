#include "client/tweaks/performance_mode_switch.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <utility>

namespace {

constexpr char kDefault[] = "default";
constexpr char kHigh[] = "high";
// High performance switches it off: it makes the keyboard repeat, not the game, faster.
constexpr char kQuickKeys[] = "quickKeys";

// The title of the controller's dialog for a switch the system refused.
constexpr char kRefusedTitle[] = "Cannot switch state";

// A dialog's text on one line: "what failed: why".
QString oneLine(QString text) {
  text.replace(QStringLiteral("\n\n"), QStringLiteral(": "));
  return text.simplified();
}

}  // namespace

PerformanceModeSwitch::PerformanceModeSwitch(AsyncController& controller, QObject* parent)
    : QObject(parent), controller_(controller) {
  setObjectName(QStringLiteral("performanceModeSwitch"));
  connect(&controller_, &AsyncController::propertyWritten, this, &PerformanceModeSwitch::onWritten);
}

PerformanceModeSwitch* PerformanceModeSwitch::of(const QObject* controller) {
  return controller ? controller->findChild<PerformanceModeSwitch*>(
                          QStringLiteral("performanceModeSwitch"), Qt::FindDirectChildrenOnly)
                    : nullptr;
}

QString PerformanceModeSwitch::currentKey() const {
  return writing_ >= 0 ? entries_.at(writing_).key : QString();
}

QString PerformanceModeSwitch::currentTitle() const {
  return writing_ >= 0 ? entries_.at(writing_).title : QString();
}

bool PerformanceModeSwitch::start(const QString& mode, const QVariantList& entries) {
  if (running() || (mode != QLatin1String(kDefault) && mode != QLatin1String(kHigh))) return false;
  entries_.clear();
  for (const QVariant& value : entries) {
    const QVariantMap map = value.toMap();
    const QString key = map.value(QStringLiteral("key")).toString();
    if (key.isEmpty()) continue;
    entries_.append({key, map.value(QStringLiteral("title"), key).toString(),
                     map.value(QStringLiteral("restartComputer")).toBool(),
                     map.value(QStringLiteral("restartGame")).toBool()});
  }
  mode_ = mode;
  next_ = 0;
  writing_ = -1;
  switched_.clear();
  failures_.clear();
  restartComputer_ = false;
  restartGame_ = false;
  emit runningChanged();
  step();
  return true;
}

bool PerformanceModeSwitch::wanted(const Entry& entry) const {
  return mode_ == QLatin1String(kHigh) && entry.key != QLatin1String(kQuickKeys);
}

void PerformanceModeSwitch::step() {
  while (next_ < entries_.size()) {
    const Entry& entry = entries_.at(next_);
    const bool value = wanted(entry);
    // A tweak already where the mode wants it is not touched.
    if (controller_.property(entry.key.toUtf8().constData()).toBool() == value) {
      ++next_;
      continue;
    }
    writing_ = next_;
    refusal_.clear();
    emit progressChanged();
    // Switching off goes through the property's reset, which looks at the system first.
    controller_.asyncSetProperty(entry.key, value ? QVariant(true) : QVariant(), nullptr);
    return;
  }
  finish();
}

void PerformanceModeSwitch::onWritten(const QString& property) {
  if (writing_ < 0 || entries_.at(writing_).key != property) return;
  const Entry entry = entries_.at(writing_);
  writing_ = -1;
  ++next_;
  if (controller_.property(entry.key.toUtf8().constData()).toBool() == wanted(entry)) {
    switched_.append(entry.key);
    restartComputer_ = restartComputer_ || entry.restartComputer;
    // A game needs its restart for what was switched on only.
    restartGame_ = restartGame_ || (entry.restartGame && wanted(entry));
  } else {
    failures_.append(QVariantMap{{QStringLiteral("key"), entry.key},
                                 {QStringLiteral("title"), entry.title},
                                 {QStringLiteral("reason"), reasonFor(entry)}});
  }
  emit progressChanged();
  step();
}

void PerformanceModeSwitch::noteRefusal(const QString& title, const QString& text) {
  // Other dialogs (the games the booster could not do, told by its own job) are no switch's.
  if (title != QLatin1String(kRefusedTitle)) return;
  if (writing_ >= 0 && refusal_.isEmpty()) refusal_ = oneLine(text);
}

QString PerformanceModeSwitch::reasonFor(const Entry& entry) const {
  if (!refusal_.isEmpty()) return refusal_;
  const QString unavailable =
      controller_.property("tweakUnavailableReasons").toMap().value(entry.key).toString();
  if (!unavailable.isEmpty()) return oneLine(unavailable);
  return tr("The system did not take the change.");
}

void PerformanceModeSwitch::finish() {
  const QString mode = std::exchange(mode_, QString());
  writing_ = -1;
  emit progressChanged();
  emit runningChanged();
  emit ended(mode, switched_, failures_, restartComputer_, restartGame_);
}

ZodAvevaController* make_boost_controller(ZodAvevaController::Environment env, QObject* parent) {
  auto modeSwitch = std::make_shared<QPointer<PerformanceModeSwitch>>();
  if (env.show_error) {
    // The controller shows its dialogs on its own thread, the switch's.
    env.show_error = [shown = std::move(env.show_error), modeSwitch](
                         const QString& name, const QString& title, const QString& text) {
      if (PerformanceModeSwitch* running = modeSwitch->data()) running->noteRefusal(title, text);
      shown(name, title, text);
    };
  }
  auto* controller = new ZodAvevaController(std::move(env), parent);
  *modeSwitch = new PerformanceModeSwitch(*controller, controller);
  return controller;
}
