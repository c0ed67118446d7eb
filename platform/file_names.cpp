#include "platform/file_names.h"

#include <cctype>

#include "platform/film_encoder.h"

namespace pc {

bool valid_dump_name(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.size() > 200) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

bool valid_film_name(const std::string& name) {
    FilmKind kind;
    return film_kind_of(name, kind);
}

}  // namespace pc
