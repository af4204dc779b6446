/*
 * Passes the arguments after the program name to DataTool and returns its result.
 */
#include <iostream>

#include "DataTool.h"

int main(int argc, char** argv) {
    return DataTool(std::cout, std::cerr).run(std::vector<std::string>(argv + 1, argv + argc));
}
