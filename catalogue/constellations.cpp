// The constellation name table and the lookups over both tables. The outline
// figures themselves are in constellation_outlines.cpp, written by
// tools/make_catalogue.py.
#include "catalogue/constellations.h"

#include <cstring>

// The rows follow no sorted order, so a lookup has to walk them from the top and cannot bisect.
// Each field is 17 characters with its terminating zero, which leaves 16 for the text; "Triangulum
// Austr" fills its field exactly. When a row is added or removed, CONSTELLATION_NAME_COUNT in the
// header must change with it, since a count set too high leaves rows with empty strings.
const ConstellationName CONSTELLATION_NAMES[CONSTELLATION_NAME_COUNT] = {
    {"Lacerta", "Lizard"},
    {"Vela", "Sail of Argos"},
    {"Volans", "Flying Fish"},
    {"Volpecula", "Fox"},
    {"Indus", "Indian"},
    {"Grus", "Crane"},
    {"Horologium", "Clock"},
    {"Equuleus", "Little Horse"},
    {"Coma Berenices", "Berenice's Hair"},
    {"Columba", "Dove"},
    {"Crater", "Cup"},
    {"Circinus", "Compasses"},
    {"Camaeleon", "Camaeleon"},
    {"Centaurus", "Centaur"},
    {"Camelopardalis", "Giraffe"},
    {"Altar", "Altar"},
    {"Apus", "Bee"},
    {"Antlia", "Airpump"},
    {"Canis Minor", "Little Dog"},
    {"Canis Major", "Large Dog"},
    {"Andromeda", "Chained Lady"},
    {"Capricornus", "Sea Goat"},
    {"Caelum", "Sculptors Tool"},
    {"Sculptor", "Sculptor"},
    {"Scutum", "Sheild"},
    {"Corona Borealis", "Northern Crown"},
    {"Fornax", "Furnace"},
    {"Corona Australis", "Southern Crown"},
    {"Corvus", "Crow"},
    {"Crux", "Southern Cross"},
    {"Leo Minor", "Little Lion"},
    {"Eridanus", "River"},
    {"Telescopium", "Telescope"},
    {"Mensa", "Table Mountain"},
    {"Microscopium", "Microscope"},
    {"Monoceros", "Unicorn"},
    {"Musca", "Southern Fly"},
    {"Norma", "Rule"},
    {"Octans", "Octant"},
    {"Pavo", "Peacock"},
    {"Phoenix", "Phoenix"},
    {"Pictor", "Painter"},
    {"Puppis", "Poop of Argo"},
    {"Pyxis", "Mariner Compass"},
    {"Reticulum", "Net"},
    {"Triangulum", "Triangle"},
    {"Triangulum Austr", "South Triangle"},
    {"Tucana", "Toucan"},
    {"Sextans", "Sextant"},
    {"Taurus", "Bull"},
    {"Pegasus", "Flying Horse"},
    {"Perseus", "Hero"},
    {"Pisces", "Fish"},
    {"Piscis Austrinus", "Southern Fish"},
    {"Serpens", "Serpent"},
    {"Aquila", "Eagle"},
    {"Auriga", "Charioteer"},
    {"Bootes", "Herdsman"},
    {"Ophiuchus", "Serpent Holder"},
    {"Aquarius", "Water Carrier"},
    {"Draco", "Dragon"},
    {"Scorpius", "Scorpion"},
    {"Cetus", "Whale"},
    {"Cygnus", "Swan"},
    {"Aries", "Ram"},
    {"Cepheus", "King"},
    {"Hercules", "Hero"},
    {"Lyra", "Lyre (Harp)"},
    {"Sagitta", "Arrow"},
    {"Sagittarius", "Archer"},
    {"Orion", "Hunter"},
    {"Libra", "Scales"},
    {"Cassiopeia", "Queen"},
    {"Leo", "Lion"},
    {"Virgo", "Virgin"},
    {"Gemini", "Twins"},
    {"Cancer", "Crab"},
    {"Hydra", "Water Serpent"},
    {"Hydrus", "Little Snake"},
    {"Lepus", "Hare"},
    {"Canes Venatici", "Hunting Dog"},
    {"Delphinus", "Dolphin"},
    {"Dorado", "Swordfish"},
    {"Ursa Major", "Big Dipper"},
    {"Ursa Minor", "Little Dipper"},
};

// Compares with strcmp, so case and inner spaces count: "Canis Major" gives "Large Dog", while
// "canis major" gives null. The result points into the constant table, so the caller neither frees
// it nor copies it to keep it.
const char* constellation_meaning(const char* name) {
    if (!name) return nullptr;
    for (const ConstellationName& entry : CONSTELLATION_NAMES)
        if (std::strcmp(entry.latin, name) == 0) return entry.meaning;
    return nullptr;
}

// Searches the figure names, which are not quite the names of the table above. Taurus, Pisces and
// Hercules are each split into two figures, so "Taurus" finds nothing here while "Taurus1" and
// "Taurus2" each find one; constellation_meaning knows only "Taurus".
const ConstellationOutline* find_constellation_outline(const char* name) {
    if (!name) return nullptr;
    for (const ConstellationOutline& entry : CONSTELLATION_OUTLINES)
        if (std::strcmp(entry.name, name) == 0) return &entry;
    // Null is an ordinary answer, because many named constellations, such as Lacerta, have no
    // figure.
    return nullptr;
}
