#pragma once

// The program's core as Quick Test suites over the real controllers use it: the application
// object set up as start-up does (simulated platform, a private settings folder in a temporary
// directory, velquor-testbed started as a child with a data set), the program's QML types
// registered and every test engine set up like the program's own.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class ClientContext;
class CommandLineInterface;
class ProgramSettingsEnvironment;
class ProgramShaperHost;
class ProgramTunnelKick;
class QQmlEngine;
class VelquorApp;

namespace velquor_test {
class TestbedProcess;
}

class ProgramUnderTest : public QObject {
  Q_OBJECT

 public:
  struct Options {
    // The testbed's data set (a JSON file); empty for its demo data set.
    QString dataset;
    // Program options beyond those of every run ("--platform-layer=sim", "--ws", "--skip-update");
    // "{testbed}" in one stands for the testbed's "localhost:PORT".
    QStringList arguments;
    // The testbed's options beyond its data set (see velquor-testbed --help).
    QStringList testbedArguments;
    // Draws as the program does (Qt's own frame pacing) instead of the test runners' cheaper
    // frame pacing: for benchmarks, whose frame figures must be the user's. Both draw with the
    // program's threaded render loop.
    bool drawsAsTheProgram = false;
  };

  // Must be made before any other Qt object: it creates the application object.
  explicit ProgramUnderTest(Options options);
  ~ProgramUnderTest() override;

  VelquorApp& app() const { return *app_; }
  ClientContext& context() const { return *context_; }
  quint16 testbedPort() const;
  velquor_test::TestbedProcess& testbed() const { return *testbed_; }
  // The private folder the run's settings live in.
  QString homePath() const { return home_.path(); }

 public slots:
  // Quick Test's hook for every test file's engine.
  void qmlEngineAvailable(QQmlEngine* engine);

 private:
  QTemporaryDir home_;
  std::unique_ptr<velquor_test::TestbedProcess> testbed_;
  std::vector<std::string> argumentStore_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<CommandLineInterface> options_;
  std::unique_ptr<VelquorApp> app_;
  std::unique_ptr<ClientContext> context_;
  // The general settings' and the traffic-shaper page's views of the run, as start-up makes them.
  std::unique_ptr<ProgramSettingsEnvironment> settingsEnvironment_;
  std::unique_ptr<ProgramShaperHost> shaperHost_;
  std::unique_ptr<ProgramTunnelKick> tunnelKick_;
};

// Runs one suite: the program under test, then Quick Test over the files in `dir`.
int run_ui_quick_test(int argc, char** argv, const char* name, const char* dir,
                      ProgramUnderTest::Options options);
