#pragma once
// Numbers as the menus write them.
#include <string>

// The float's shortest decimal text that reads back as the same float, never
// in exponent form and without fixed decimals ("300", "12.5").
std::string shortestDecimal(float value);
