// Links the installed libraries through their packages and calls each export once.
#include "quillet/quillet.h"
#include "varrow/varrow.h"

int main() {
    const double source[] = {1, 2, 3, 4};
    double output[4] = {};
    indicator(simple, 2, output, 0, 0, 4, 0, 0, source);
    const bool line_ok = output[1] == 1.5 && output[3] == 3.5;
    return line_ok && expert(0, 1, 1, 2, 2, 1) == 1 ? 0 : 1;
}
