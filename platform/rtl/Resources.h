#pragma once
// Data compiled into the program under a name, such as a form's layout under its upper-case
// class name ("TFORMTOTP").

#include <string_view>

// data must live as long as the program (a string literal); the last registration of a name wins.
void RegisterResource(std::u16string_view name, std::string_view data);
// The data of that name; an unknown name raises EResNotFound "Resource <name> not found".
std::string_view FindResource(std::u16string_view name);
