// The safe save of a data file's bytes, with the previous file kept as its
// backup: a complete file stands under the file's name at every instant of
// it, and a failure says what happened and where the data is now; the run
// goes on after it. Every data file of the golfer is saved through it, so
// that each has the same proof (the save's fault table).
#pragma once

#include <string>
#include <string_view>

// What a save (or the restore of a save cut short) came to.
struct save_result {
    bool written = false;     // the new file stands under the file's name
    std::string failure;      // not written: the message for the message line
    std::string not_synced;   // written, but the folder could not be synced: "the folder
                              // was not synced (Input/output error): a power cut now
                              // could lose it"
};

// The names a save works with: the name it was given (a link, maybe), the
// file saved into (the target of a link), its backup, the new file's
// temporary name while it is written, its name once it is whole, and the
// backup's temporary name. `failure` says why they cannot be made (a link
// whose target cannot be named); nothing is saved then.
struct save_names {
    std::string path, target, backup, unfinished, fresh, backup_fresh;
    std::string failure;
};
// The names beside the file a save of `path` writes into: the backup with
// `backup_extension` in place of the file's own extension (SMITH.TVG gives
// SMITH.TVQ for "TVQ"), TARGET.tmp, TARGET.new and BACKUP.new.
save_names save_names_for(const std::string& path, const char* backup_extension);

// Saves `bytes` as the file of `names`, only under the golfer's lock: the new
// file is written in full under its temporary name and synced, named
// TARGET.new once whole, the old file becomes the backup, and the new one
// takes the file's name; the folder is synced last.
[[nodiscard]] save_result save_file_bytes(const save_names& names, std::string_view bytes);

// A line of its own for standard error when the folder of a file put in
// place was not synced: "SMITH.TVG is saved, but the folder was not synced
// (...): a power cut now could lose it." (`done` is "saved" or "restored");
// empty when it was.
std::string not_synced_line(const save_result& result, const std::string& path,
                            const char* done = "saved");
