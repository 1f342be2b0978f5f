#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "foundation/save/cloud_write_status.h"
#include "foundation/save/player_data_model.h"
#include "foundation/save/save_problem.h"
#include "platform/protocol/service_error.h"

namespace game {

class DataFileHandlerService;
class FileDataHandler;
class NtpTimeService;
class ScenesWithoutSaveConfig;

/// Owns the save. It reads the device's copy when it is made, chooses between that and a cloud copy, tells every
/// service to read its part, and writes the file and the cloud copies.
class PlayerDataStorageService : public engine::Service, public engine::Published<PlayerDataStorageService> {
public:
    static constexpr char CloudSaveName[] = "PlayerData";
    static constexpr char OldNameFile[] = "save";
    static constexpr float TimeSoftSave = 5;
    static constexpr float CloudSaveInterval = 60;

    /// `builtInServer`: the server is the game's own, on the player's disk.
    PlayerDataStorageService(NtpTimeService& clock, DataFileHandlerService& files, FileDataHandler& otherStores,
                             const ScenesWithoutSaveConfig& sceneLists, bool builtInServer = false);

    /// The live model. A load replaces it, so keep no reference to it or its records beyond the next `Loaded`.
    PlayerDataModel& Model() const { return *_model; }
    HeroModel& CurrentHero() const { return _model->Heroes.CurrentHero(); }
    const std::shared_ptr<PlayerDataModel>& LocalPlayerDataModel() const { return _local; }
    /// The copy in the online file store; null when none was fetched.
    const std::shared_ptr<PlayerDataModel>& UnityPlayerDataModel() const { return _online; }
    /// The device held no save.
    bool IsFirst() const { return _isFirst; }
    /// Where the device's save was moved because it could not be read; empty when it was not.
    const std::string& KeptAside() const { return _keptAside; }
    /// Where the last cloud copy that could not be read is kept on the device; empty when none was refused.
    const std::string& KeptCloudCopy() const { return _keptCloudCopy; }
    /// Why the last refused cloud copy could not be kept on the device, as "the disk is full"; empty when it was kept.
    const std::string& CloudCopyNotKept() const { return _cloudCopyNotKept; }
    /// What the player must hear of the copies, in the order they were found, why the latest save did not reach the
    /// file or the server, and the account that is gone; `ProblemsChanged` follows each change. save_problem.h words
    /// them for every screen.
    const std::vector<SaveProblem>& Problems() const { return _problems; }
    /// Neither the backend's copy nor the device's can be loaded, and only a new game can begin.
    bool NothingToPlay() const;
    bool IsLoaded() const { return _isLoaded; }
    /// True while some save is unfinished, which holds up quitting.
    bool Saving() const { return _unfinishedSaves > 0; }
    /// Whether the latest progress is online, and the server's answer when it is not; `Problems` holds why not.
    const CloudWriteStatus& CloudWrites() const { return _cloudWrites; }
    /// Why the latest save did not reach the file, such as "the disk is full"; empty once one does.
    const std::string& WriteProblem() const { return _writeProblem; }

    /// Reads the copy that the backend's login brought, unless it has read that one already. A copy that cannot be
    /// read, that names no account or that is larger than the backend takes, is refused and kept on the device, where
    /// `KeptCloudCopy` says.
    void ReadBackendCopy();
    /// Sets the backend's copy against the device's and loads one, or lets the player choose.
    void TapToStart();
    /// The same with the online file store's copy.
    void StartLoadingUnity();
    void ApplyPlayerDataAndLoad(std::shared_ptr<PlayerDataModel> model);
    /// Loads a new game, which the player chose when `NothingToPlay`. The copies stay where they are kept.
    void BeginNewGame();
    /// Fetches the online file store's copy, then raises `UnitySaveLoaded` whatever came of it.
    void LoadUnitySaveAsync();
    /// Announces the model again after the selected hero changed.
    void Reload();
    /// `isForceSave` ignores the few seconds' rest after a save; `isForceCloud` ignores the cloud interval.
    void Save(bool isForceSave = false, bool isForceCloud = false);
    /// Refuses them for as long as after a save.
    void PostponeUnforcedSaves();
    /// Forgets the fetched copies and starts from an empty one.
    void RemoveSaves();
    std::string GetLocalSaveString() const { return _local->ToJson(); }

    void Tick() override;

    engine::Event<> UnitySaveLoaded, ValidatingDataBeforeLoad, Loaded, SavePrepare;
    /// The file now holds all that the model does.
    engine::Event<> SaveWritten;
    engine::Event<> ProblemsChanged;
    /// A cloud copy is due, but the file could not be written. A handler that notes on the device what the model holds
    /// clears the flag while those notes may be missing, and the copy waits for a save that reaches the file.
    engine::Event<bool&> MaySendUnwrittenSave;

private:
    void LoadLocal();
    void CheckDataDiff(std::shared_ptr<PlayerDataModel> cloud);
    /// `words`: what the title says of the cause; the update message of a newer version when empty.
    void RefuseToLoad(const std::string& reason, const std::string& words = "");
    void JudgeBackendCopy(std::optional<std::string> json, std::int64_t tooLarge);
    void KeepRefusedCloudCopy(const std::string& json, const std::string& cause);
    void AddProblem(SaveProblem problem);
    /// Holds why the file could not be written, or that it was; true when that changed.
    bool SetWriteProblem(const std::string& problem);
    /// The device's copy may go on in place of the backend's, which was refused.
    bool LocalMayStandIn() const;
    bool MaySave(bool isForceSave) const;
    engine::Routine FetchOnlineCopy();
    engine::Routine WriteCloudCopies(std::string json);
    engine::Routine RunCloudSteps();
    void NoteCloudWrites(const std::optional<SaveProblem>& problemBefore);
    /// Holds among the problems what the cloud writes tell, and the account that is gone.
    void HoldCloudProblems();

    DataFileHandlerService& _files;
    FileDataHandler& _otherStores;
    const ScenesWithoutSaveConfig& _sceneLists;
    std::shared_ptr<PlayerDataModel> _model, _local, _online;
    bool _isFirst = false, _isLoaded = false;
    /// Services are hearing of the model, and those that have not yet heard have not filled their part of it: a save
    /// now would write the hero as no load leaves it, such as the one just switched to without its bag or skills.
    bool _announcing = false;
    std::string _keptAside, _keptCloudCopy, _cloudCopyNotKept;
    std::vector<SaveProblem> _problems;
    /// Those of `_problems` that the backend's copy brought, which go with it.
    std::vector<SaveProblem> _ofBackendCopy;
    /// The backend's copy as the login brought it, or the size of one too large to bring, and what became of it.
    std::optional<std::string> _backendJson;
    std::int64_t _backendTooLarge = 0;
    std::shared_ptr<PlayerDataModel> _backend;
    bool _backendNewer = false, _backendRefused = false;
    /// The account of the save that "data.sav" held at the start, when it could be read.
    std::optional<std::string> _fileAccount;
    /// The player left that save for a new game.
    bool _fileDropped = false;
    /// The first write moves that save aside, for the loaded one is not its continuation.
    bool _keepFileAside = false;
    int _unfinishedSaves = 0;
    /// The model as it was saved. By the time of the write, the live one has moved on in all but what `SavePrepare`
    /// adds.
    std::string _cloudJson;
    engine::RoutineHandle _cloudSteps;
    CloudWriteStatus _cloudWrites;
    std::string _writeProblem;
    float _saveTimeout = TimeSoftSave;
    float _saveCloudInterval = CloudSaveInterval;
};

}  // namespace game
