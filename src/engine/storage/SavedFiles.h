#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Signal.h"

/// The files that keep the player's state, all in one folder. A frame never waits for the disk: what is
/// handed over during a frame is written at its end, on a thread of its own, as one step. However the program
/// ends, after the next `Start` each file holds what it was given in the same frame as the others, or what it
/// held before. A step that fails is tried again with the next one, so no file falls behind the others.
namespace gridlash::SavedFiles {

/// Makes the file's bytes. It runs on the writing thread, so it must own all that it needs.
using Content = std::function<std::string()>;

/// Takes the folder for this game until it ends, finishes or clears what an earlier run left half done in it,
/// and starts the writing thread. A FolderInUse when another game runs on the folder; where the folder
/// cannot be taken, nothing is saved into it in this run.
void Start(const std::filesystem::path& folder);

/// Calls `prepare` at the end of this frame, once however often it is asked: the way to save something that
/// changes often. `prepare` hands its file over with `Write`.
void PrepareAtEndOfFrame(Callback<> prepare);

/// A later call for the same file replaces this one.
void Write(const std::filesystem::path& file, Content content);

/// Told, on the game's thread at the start of a frame, whether a file is on the disk.
using Written = std::function<void(bool)>;

/// Hands over a file that the game can do without, such as a cache or a counter, to be written on its own,
/// in a step of its own: its failure does not count as a failure to save. A later call replaces this one.
/// A file that failed is tried again with the next change, unless `done` is given: then `done` is told,
/// and also when a later call replaces this one before it is written.
void WriteOwn(const std::filesystem::path& file, std::string content, Written done = {});

/// A file as the game last wrote it with `WriteOwn`, whether or not it is on the disk yet; as `Files::Read`.
std::optional<std::string> Read(const std::filesystem::path& file);

/// As `Files::ReadOrEmpty`, counting the files handed over by `WriteOwn`.
std::string ReadOrEmpty(const std::filesystem::path& file);

/// As `Files::Exists`, counting the files handed over by `WriteOwn`.
bool Exists(const std::filesystem::path& file);

/// Hands over this frame's files now and waits until the writing thread is done. False when something is not
/// on the disk. For the end of the program and the loading of a file; a frame waits with `IsSettled` instead.
bool Flush();

/// Everything handed over so far has been written, or has failed: nothing waits for the end of the frame
/// and the writing thread is idle. What the player is about to be shown waits for this, a frame or two.
bool IsSettled();

/// Asks the writing thread to try the files that failed once more, without waiting: the disk may have room
/// again.
void TryFailedAgain();

/// Waits until the writing thread has written what it was given, or failed to.
void WaitForWriting();

/// Renames a damaged file as `Files::SetAside` does, unless the folder is not this game's: then a FileError.
void SetAside(const std::filesystem::path& file, std::string_view reason);

/// Nothing more is written in this run, because a file could not be read and must not be replaced.
void Stop(std::string_view reason);

/// Saving was stopped, or the last step failed.
bool IsFailing();

/// Raised, on the game's thread, when saving begins to fail.
extern Signal<> StartedFailing;

/// Files handed over since the program started: one for each frame that asked for each file, however the
/// writing thread merged them.
int RequestedCount();

/// Called by the engine at the start and at the end of each frame.
void BeginFrame();
void EndFrame();

}  // namespace gridlash::SavedFiles
