#pragma once
#include "BenchStats.h"

// The filling text of a full drink: twenty colour value texts inside one JSON array of strings.
// Writing builds it from twenty colours; reading parses it and reads the twenty colours back.
struct ValueTextFigures {
    BenchStats write;  // milliseconds per whole text
    BenchStats read;
    size_t textBytes = 0;
};

ValueTextFigures RunValueTextBench(int rounds);
