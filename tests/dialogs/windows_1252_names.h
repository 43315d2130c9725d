#pragma once

#include <string>

// Names typed as a user types them where a model's names are typed. Model
// files keep their texts in single bytes (Windows-1252): a typed name with a
// character that code page lacks is refused with a message naming the
// character; one made of the code page's own letters and signs is taken.
struct TypedName {
  const char* case_name;
  const char* typed;    // UTF-8
  const char* lacking;  // the character the message names; null: taken
};

inline const TypedName kTypedNames[] = {
    {"a Greek sigma", "\xCF\x83" "1 anchor", "\xCF\x83"},
    {"an Omega alone", "\xCE\xA9", "\xCE\xA9"},
    {"a Czech r with caron after letters of the code page", "S\xC3\xBC" "d Dvo\xC5\x99\xC3\xA1k", "\xC5\x99"},
    {"umlaut, degree sign and accent", "S\xC3\xBC" "d 45\xC2\xB0 \xC3\xA9", nullptr},
    {"the euro sign and oe, beyond Latin-1 but in the code page", "\xE2\x82\xAC" "5 \xC5\x93uvre", nullptr},
};

// The refusal's message for a name holding the character.
inline std::string NameRefusal(const char* lacking) {
  return std::string("The name holds the character \"") + lacking +
         "\", which the single-byte text of model files (Windows-1252) lacks.\nPlease type another character.";
}
