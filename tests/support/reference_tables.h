#pragma once
// The reference tables under tests/data (written by tools/reference/make_tables.js): their
// rows, and the errors of a quantity gathered and printed on request
// (SORVANTA_REFERENCE_FIGURES, tools/reference/figures.sh).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// The tab-separated fields of each row, comments and empty lines left out.
inline std::vector<std::vector<std::string>> ReadTable(const char* name) {
  std::ifstream in(std::string(SORVANTA_TEST_DATA) + "/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

// The 95th percentile of the errors' sizes.
inline double Percentile95(std::vector<double> errors) {
  for (double& e : errors) e = std::fabs(e);
  std::sort(errors.begin(), errors.end());
  return errors.empty() ? 0 : errors[static_cast<size_t>(0.95 * static_cast<double>(errors.size() - 1))];
}

// Errors of one quantity, kept per name, printed on request: the count, maximum and 95th
// percentile of the magnitudes.
class Figures {
 public:
  void Add(const std::string& quantity, double error) { m_errors[quantity].push_back(std::fabs(error)); }
  void Print(const std::string& title) const {
    if (std::getenv("SORVANTA_REFERENCE_FIGURES") == nullptr) return;
    std::printf("%s\n%-34s %7s %9s %9s\n", title.c_str(), "quantity", "n", "max", "p95");
    for (const auto& [name, errors] : m_errors)
      std::printf("%-34s %7zu %9.3f %9.3f\n", name.c_str(), errors.size(),
                  *std::max_element(errors.begin(), errors.end()), Percentile95(errors));
  }

 private:
  std::map<std::string, std::vector<double>> m_errors;
};

}  // namespace test
