// The machine and the programs a run measured on, as lines for the report.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> DescribeMachine();
