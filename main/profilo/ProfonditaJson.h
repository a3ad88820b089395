#pragma once
// A JSON text nested deeper than `limite` arrays and objects, seen before it is parsed:
// nothing that walks a parsed document later (writing it back, reading it as a profile)
// can then run out of stack. Brackets inside strings do not count.
#include <string_view>

inline bool jsonTroppoProfondo(std::string_view testo, int limite) {
    int profondita = 0;
    bool inTesto = false, fuga = false;
    for (const char c : testo) {
        if (inTesto) {
            if (fuga) fuga = false;
            else if (c == '\\') fuga = true;
            else if (c == '"') inTesto = false;
        } else if (c == '"') {
            inTesto = true;
        } else if (c == '{' || c == '[') {
            if (++profondita > limite) return true;
        } else if (c == '}' || c == ']') {
            --profondita;
        }
    }
    return false;
}
