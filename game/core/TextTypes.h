#pragma once
#include <string>
#include <unordered_map>
#include <vector>

// A list of texts, a text map, and a table: rows keyed by column name, in file order.
using TextList = std::vector<std::string>;
using TextMap = std::unordered_map<std::string, std::string>;
using TableRow = TextMap;
using Table = std::vector<TableRow>;
