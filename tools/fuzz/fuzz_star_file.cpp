// The star file reader: the version check, the records into the star list,
// and a record read back by its number, on any bytes. Every star kept must
// be one of the file's records.
#include <cstdint>
#include <cstdlib>

#include "catalogue/star_file.h"
#include "catalogue/star_record.h"
#include "fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input;
    const char* path = input.write(data, size);
    if (!path) return 0;
    int16_t count = 0;
    StarList* head = read_star_file(path, count, NO_MAGNITUDE_LIMIT, INT16_MAX, nullptr, nullptr);
    const long records = size >= 4 ? static_cast<long>((size - 4) / STAR_RECORD_SIZE) : 0;
    if (count > records) std::abort();
    int16_t last = -1;
    for (StarRecord* s = head ? head->next : nullptr; s;) {
        if (s->record_index <= last || s->record_index >= records) std::abort();
        last = s->record_index;
        StarFileRecord record;
        if (read_star_record(path, s->record_index, record) != 0) std::abort();
        if (record.ra_code != s->ra_code || record.magnitude_code != s->magnitude_code) std::abort();
        StarRecord* next = s->next;
        delete s;
        s = next;
    }
    delete head;
    StarFileRecord past;   // one past the last record is no record
    if (records < INT16_MAX && read_star_record(path, static_cast<int16_t>(records), past) == 0)
        std::abort();
    return 0;
}
