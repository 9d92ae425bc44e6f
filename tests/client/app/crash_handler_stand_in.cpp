// A stand-in for the crash handler program: it records what it was started with into
// "<database>/stand-in-received.txt", answers "ready" (unless VQ_STAND_IN_SILENT is set) and
// ends when its standard input closes.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  std::string database;
  std::ofstream record;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--database=", 0) == 0) database = arg.substr(11);
  }
  if (database.empty()) return 2;
  record.open(database + "/stand-in-received.txt", std::ios::trunc);
  for (int i = 1; i < argc; ++i) record << "arg " << argv[i] << "\n";
  std::string line;
  while (std::getline(std::cin, line) && !line.empty()) record << "annotation " << line << "\n";
  record.close();
  if (!std::getenv("VQ_STAND_IN_SILENT")) {
    std::cout << "ready" << std::endl;
  }
  while (std::getline(std::cin, line)) {
  }
  return 0;
}
