#include "foundation/save/player_data_storage_service.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "foundation/config/scenes_without_save_config.h"
#include "foundation/game_service.h"
#include "foundation/save/data_file_handler_service.h"
#include "foundation/save/file_data_handler.h"
#include "foundation/save/kept_cloud_copies.h"
#include "foundation/save/legacy/legacy_conversion.h"
#include "foundation/save/save_version.h"
#include "foundation/save/version_migration.h"
#include "foundation/signals.h"
#include "foundation/time/ntp_time_service.h"
#include "foundation/util/logger.h"
#include "ports/backend_account.h"
#include "ports/choose_save_popup.h"
#include "ports/games_account.h"
#include "ports/login_screen.h"
#include "progression/offline/account_offline_progress_service.h"

namespace game {

using engine::Log;

namespace {

constexpr char FileName[] = "data.sav";
/// Names the account that the server no longer knew, so that the next start can say what became of it.
constexpr char GoneAccountFile[] = "account-gone";
/// A local copy that is ahead of the cloud's by less than this merely missed its last cloud write.
constexpr double SecondsWorthAsking = 60;
/// How far a copy's stamp may lie ahead of this device's clock, or of its own save, for another device's clock may run
/// ahead. A copy stamped later still says nothing of when it was written, and is not taken as the newer.
constexpr double ClockAllowanceSeconds = 10 * 60;

/// What a copy holds that a player would miss: the highest combat level of its heroes, their gold, and their items,
/// worn or kept.
struct Holdings {
    int level = 0;
    double gold = 0;
    std::size_t items = 0;
};

Holdings HoldingsOf(const PlayerDataModel& model) {
    Holdings held;
    const auto count = [](const ItemSlots& slots) {
        return static_cast<std::size_t>(
            std::ranges::count_if(slots, [](const auto& stack) { return stack != nullptr; }));
    };
    for (const auto& hero : model.Heroes.Heroes) {
        for (const auto& skill : hero->skillModels) {
            if (skill && skill->ESkill == SkillName::Combat) held.level = std::max(held.level, skill->currentLevel);
        }
        for (const auto& currency : hero->Currencies) {
            if (currency && currency->name == CurrencyType::Gold) held.gold += currency->current;
        }
        held.items += count(hero->inventory);
        for (const auto& [slot, worn] : hero->equipment) held.items += worn != nullptr;
    }
    held.items += count(model.InventoryProfile.stash);
    return held;
}

/// The copy holds less of all three than the other: no play goes back on levels, gold and items at once, while a
/// server that lost the progress, or never had it, gives a hero with less of each.
bool HoldsClearlyLess(const PlayerDataModel& copy, const PlayerDataModel& other) {
    const Holdings of = HoldingsOf(copy), than = HoldingsOf(other);
    return of.level < than.level && of.gold < than.gold && of.items < than.items;
}

bool IsNewerVersion(const PlayerDataModel& model) {
    return SaveVersion::IsNewer(model.Meta.version);
}

/// Tells a save that this version cannot read yet from a damaged one.
bool ClaimsNewerVersion(const std::string& json) {
    try {
        const engine::Json& version = engine::Json::Parse(json)["Meta"]["version"];
        return version.IsString() && SaveVersion::IsNewer(version.AsString());
    } catch (const engine::JsonError&) {
        return false;
    }
}

/// Keeps the text of a copy that its read has made whole beside the save, under a name of its own, for the mend loses
/// nothing but is the game's guess. Only what was mended depends on it.
void KeepUnmended(const std::string& path, const std::string& text, const std::vector<std::string>& mended) {
    if (mended.empty()) return;
    std::string kept = path + ".unmended";
    for (int copy = 2; engine::FileExists(kept); ++copy) kept = fmt::format("{}.unmended.{}", path, copy);
    try {
        engine::WriteFileSafely(kept, text);
        Log::Info(fmt::format("The save was made whole as it was read; it was kept as it stood as {}", kept));
    } catch (const engine::FileError& error) {
        Log::Warning(fmt::format("The save was made whole as it was read, but not kept as it stood. {}", error.what()));
    }
}

/// Holds the flag up while the model is announced, whatever a handler throws.
struct Announcing {
    explicit Announcing(bool& flag) : flag(flag) { flag = true; }
    ~Announcing() { flag = false; }
    bool& flag;
};

/// As "50 MB", rounded up, for a copy too large to read.
std::string SizeInWords(std::int64_t bytes) {
    return fmt::format("{} MB", (bytes + (1 << 20) - 1) >> 20);
}

}  // namespace

PlayerDataStorageService::PlayerDataStorageService(NtpTimeService& clock, DataFileHandlerService& files,
                                                   FileDataHandler& otherStores,
                                                   const ScenesWithoutSaveConfig& sceneLists, bool builtInServer)
    : _files(files),
      _otherStores(otherStores),
      _sceneLists(sceneLists),
      _model(std::make_shared<PlayerDataModel>()),
      _cloudWrites(builtInServer) {
    _cloudWrites.RememberGone(engine::ReadFile(_files.GetTotalPath(GoneAccountFile)).value_or(""));
    HoldCloudProblems();
    // Empty once logged out, for instance when the account was deleted: a stale id would lead the next start to
    // that account and away from this save, while an empty one has it carried on by a new device account.
    SavePrepare.Subscribe(this, [this] {
        if (IBackendAccount::Instance) _model->Meta.playFabId = IBackendAccount::Instance->AccountId();
    });
    clock.SetPlayerDataStorageService(*this);
    engine::SignalBus::Instance->Subscribe<AppPausedSignal>(this, [this](const AppPausedSignal& signal) {
        if (signal.IsPaused) Save();
    });
    engine::Runtime::Instance->WantsToQuit.Subscribe(this, [this](bool& mayQuit) {
        if (Saving()) mayQuit = false;
    });
    LoadLocal();
}

void PlayerDataStorageService::LoadLocal() {
    if (!_files.IsExist(FileName)) {
        _local = _otherStores.LoadLocal();
    } else {
        try {
            std::vector<std::string> mended;
            _local = _files.Load(FileName, &mended);
            KeepUnmended(_files.GetTotalPath(FileName), engine::ReadFile(_files.GetTotalPath(FileName)).value_or(""),
                         mended);
            if (!VersionMigration::VersionOf(*_local)) throw std::runtime_error("Its version is no version number");
            _fileAccount = _local->Meta.playFabId;
        } catch (const std::exception& error) {
            _local = nullptr;
            _keptAside = engine::MoveAside(_files.GetTotalPath(FileName), "damaged");
            Log::Error(fmt::format("The save cannot be read, and is kept as {}. {}", _keptAside, error.what()));
            AddProblem({SaveProblem::Kind::DeviceCopyUnreadable, _keptAside, error.what()});
        }
    }
    if (!_otherStores.Unconverted().empty())
        AddProblem({SaveProblem::Kind::OldSaveUnreadable, _otherStores.Unconverted(), ""});
    _isFirst = !_local;
    if (_isFirst) _local = std::make_shared<PlayerDataModel>();
}

void PlayerDataStorageService::ReadBackendCopy() {
    auto json = IBackendAccount::Instance ? IBackendAccount::Instance->CloudCopy() : std::nullopt;
    const std::int64_t tooLarge = IBackendAccount::Instance ? IBackendAccount::Instance->CloudCopyTooLarge() : 0;
    if (json == _backendJson && tooLarge == _backendTooLarge) return;
    // What was said of the copy before, such as that nothing else can be played, holds for it alone.
    if (std::erase_if(_problems, [this](const SaveProblem& problem) {
            return std::ranges::find(_ofBackendCopy, problem) != _ofBackendCopy.end();
        }))
        ProblemsChanged.Raise();
    _ofBackendCopy.clear();
    const std::size_t known = _problems.size();
    JudgeBackendCopy(std::move(json), tooLarge);
    _ofBackendCopy.assign(_problems.begin() + static_cast<std::ptrdiff_t>(known), _problems.end());
}

void PlayerDataStorageService::JudgeBackendCopy(std::optional<std::string> json, std::int64_t tooLarge) {
    _backendJson = std::move(json);
    _backendTooLarge = tooLarge;
    _backend = nullptr;
    _backendNewer = _backendRefused = false;
    if (_backendTooLarge > 0) {
        // No write of the game's makes one so large, and fetching it would stop the start for good.
        Log::Error(
            fmt::format("The backend's copy cannot be read: it takes {} bytes, more than a login's answer may bring.",
                        _backendTooLarge));
        _backendRefused = true;
        AddProblem({SaveProblem::Kind::CloudCopyTooLarge, "", SizeInWords(_backendTooLarge)});
    } else if (_backendJson) {
        try {
            std::vector<std::string> mended;
            auto copy = PlayerDataModel::FromJsonMended(*_backendJson, mended);
            // Every copy that the game sends names the account that it is sent to. Without that it would pass for
            // another account's save, and a new game would take the place of this one.
            if (copy->Meta.playFabId.empty()) throw engine::JsonError("Meta.playFabId: names no account");
            if (copy->Meta.playFabId != IBackendAccount::Instance->AccountId())
                throw engine::JsonError("Meta.playFabId: names another account");
            KeepUnmended(_files.GetTotalPath(FileName) + ".cloud", *_backendJson, mended);
            _backend = std::move(copy);
        } catch (const engine::JsonError& error) {
            _backendNewer = ClaimsNewerVersion(*_backendJson);
            if (_backendNewer) return;
            Log::Error(fmt::format("The backend's copy cannot be read. {}", error.what()));
            _backendRefused = true;
            KeepRefusedCloudCopy(*_backendJson, error.what());
        }
    }
    if (_backendRefused && !LocalMayStandIn()) {
        const bool deviceRefused = !_keptAside.empty() || !_otherStores.Unconverted().empty();
        AddProblem({SaveProblem::Kind::NothingToPlay, "",
                    deviceRefused ? "neither copy can be read"
                    : _isFirst    ? "the account's copy is the only one"
                                  : "the save on this device is of another account"});
    }
}

bool PlayerDataStorageService::LocalMayStandIn() const {
    // The device's copy goes on when it is this account's, or a save of no account's that it may take on; a new game in
    // its place would be written over the account's copy, which only the player may choose.
    const std::string& account = _local->Meta.playFabId;
    return account == IBackendAccount::Instance->AccountId() || (account.empty() && !_isFirst);
}

bool PlayerDataStorageService::NothingToPlay() const {
    return std::ranges::any_of(
        _problems, [](const SaveProblem& problem) { return problem.kind == SaveProblem::Kind::NothingToPlay; });
}

void PlayerDataStorageService::AddProblem(SaveProblem problem) {
    if (std::ranges::find(_problems, problem) != _problems.end()) return;
    _problems.push_back(std::move(problem));
    ProblemsChanged.Raise();
}

void PlayerDataStorageService::KeepRefusedCloudCopy(const std::string& json, const std::string& cause) {
    // The next cloud write replaces it, so the device keeps it, under a name of its own.
    try {
        _keptCloudCopy = KeptCloudCopies(_files.GetTotalPath(FileName)).Keep(json);
        _cloudCopyNotKept.clear();
        Log::Error("The cloud's copy of the save is kept as " + _keptCloudCopy);
        AddProblem({SaveProblem::Kind::CloudCopyUnreadable, _keptCloudCopy, cause});
    } catch (const engine::FileError& error) {
        // The next cloud write replaces it all the same, which the player must hear of before going on.
        _cloudCopyNotKept = WriteProblemOf(error);
        Log::Error(fmt::format("The cloud's copy of the save could not be kept. {}", error.what()));
        AddProblem({SaveProblem::Kind::CloudCopyNotKept, "", _cloudCopyNotKept});
    }
}

void PlayerDataStorageService::TapToStart() {
    ReadBackendCopy();
    if (_backendNewer) return RefuseToLoad("The backend's copy is of a newer version.");
    if (!_backendRefused && !_backend) return ApplyPlayerDataAndLoad(_local);
    if (!_backend) {
        if (LocalMayStandIn()) return ApplyPlayerDataAndLoad(_local);
        // Trying again would only fetch the same copy; the player chooses what becomes of it.
        if (ILoginScreen::Instance) ILoginScreen::Instance->OfferNewGame();
        return;
    }
    if (_backend->Meta.playFabId == _local->Meta.playFabId) {
        CheckDataDiff(_backend);
    } else {
        ApplyPlayerDataAndLoad(_backend);
    }
}

void PlayerDataStorageService::StartLoadingUnity() {
    CheckDataDiff(_online ? _online : _local);
}

void PlayerDataStorageService::CheckDataDiff(std::shared_ptr<PlayerDataModel> cloud) {
    // The same save from both sides is no choice.
    if (cloud == _local || cloud->ToJson() == _local->ToJson()) return ApplyPlayerDataAndLoad(_local);
    const auto cloudTime = engine::DateTime::FromBinary(cloud->Meta.lastUpdated);
    const auto localTime = engine::DateTime::FromBinary(_local->Meta.lastUpdated);
    Log::Info("Cloud save time: " + cloudTime.ToString());
    Log::Info("Local save time: " + localTime.ToString());
    // A device whose clock was set back stamped its own save ahead of it, and is no judge of a copy just after that.
    const bool stampedAhead =
        cloudTime > std::max(NtpTimeService::NowOrDevice(), localTime).AddSeconds(ClockAllowanceSeconds);
    if (stampedAhead) {
        Log::Info("The cloud save is stamped later than this device's clock. Choose which to load");
    } else if (localTime <= cloudTime) {
        if (!HoldsClearlyLess(*cloud, *_local)) return ApplyPlayerDataAndLoad(cloud);
        Log::Info(
            "The cloud save holds a lower level, less gold and fewer items than this device's. Choose which to load");
    } else if ((localTime - cloudTime).TotalSeconds() < SecondsWorthAsking) {
        Log::Info("Local save newer that cloud less than 30sec. prob wasn't saved on quit. Loading local save");
        return ApplyPlayerDataAndLoad(_local);
    } else {
        Log::Info("Local save newer that cloud. Choose which to load");
    }
    if (IChooseSavePopup::Instance) return IChooseSavePopup::Instance->Show(cloud, _local);
    ApplyPlayerDataAndLoad(_local);
}

void PlayerDataStorageService::ApplyPlayerDataAndLoad(std::shared_ptr<PlayerDataModel> model) {
    const auto version = VersionMigration::VersionOf(*model);
    if (!version) {
        return RefuseToLoad(
            fmt::format("\"{}\" is no version number.", model->Meta.version),
            fmt::format("The save names no version of the game (\"{}\"), so it cannot be read", model->Meta.version));
    }
    if (IsNewerVersion(*model)) return RefuseToLoad(fmt::format("It is of the newer version {}.", model->Meta.version));
    // A cloud copy has won over a file that only a later version can read.
    if (IsNewerVersion(*_local) && _files.IsExist(FileName)) engine::MoveAside(_files.GetTotalPath(FileName), "newer");

    // Another account's progress, or progress left for a new game, may be the only copy there is; and a cloud copy
    // that takes the place of the device's may come from a server that lost what the device holds (one equal to the
    // device's comes here as the device's own).
    _keepFileAside = _fileAccount && (_fileDropped || model->Meta.playFabId != *_fileAccount || model != _local);

    VersionMigration::Migrate(*model, *version);
    // Services may still point into the model that goes, until they have heard `Loaded`.
    const auto previous = std::exchange(_model, std::move(model));
    _saveTimeout = TimeSoftSave;
    _isLoaded = true;
    {
        const Announcing announcing(_announcing);
        ValidatingDataBeforeLoad.Raise();
        GameService::Instance->StartGame();
        Loaded.Raise();
    }
    AccountOfflineProgressService::Instance->Gain();
}

void PlayerDataStorageService::BeginNewGame() {
    if (_isLoaded || !NothingToPlay()) return;
    Log::Info("A new game begins in place of the copies that cannot be read");
    ApplyPlayerDataAndLoad(_isFirst ? _local : std::make_shared<PlayerDataModel>());
}

void PlayerDataStorageService::RefuseToLoad(const std::string& reason, const std::string& words) {
    Log::Error("The save is not loaded. " + reason);
    _isLoaded = false;
    if (!ILoginScreen::Instance) return;
    // Only a newer version is a cause that updating the game mends.
    if (words.empty()) return ILoginScreen::Instance->VersionError();
    ILoginScreen::Instance->CannotLoad(words);
}

void PlayerDataStorageService::LoadUnitySaveAsync() {
    StartRoutine(FetchOnlineCopy());
}

engine::Routine PlayerDataStorageService::FetchOnlineCopy() {
    _online = nullptr;
    if (IGamesAccount::Instance && IGamesAccount::Instance->HasGamesToken()) {
        std::string key = CloudSaveName;
        CloudCheck check = co_await _otherStores.CheckCloud(key);
        // After a mere error the current copy may well exist, and the stale one must not take its place.
        if (check.result == SaveCheckResult::NotExists || check.result == SaveCheckResult::Empty) {
            key = OldNameFile;
            check = co_await _otherStores.CheckCloud(key);
        }
        if (check.result == SaveCheckResult::TooLarge) {
            Log::Error(fmt::format("The cloud save \"{}\" cannot be read: it takes {} bytes.", key, check.size));
            AddProblem({SaveProblem::Kind::CloudCopyTooLarge, "", SizeInWords(check.size)});
        } else if (check.result == SaveCheckResult::Exists) {
            const auto json = co_await _otherStores.LoadCloud(key);
            try {
                std::vector<std::string> mended;
                if (json)
                    _online =
                        key == OldNameFile ? ConvertLegacySave(*json) : PlayerDataModel::FromJsonMended(*json, mended);
                if (json) KeepUnmended(_files.GetTotalPath(FileName) + ".cloud", *json, mended);
            } catch (const engine::JsonError& error) {
                Log::Error(fmt::format("The cloud save \"{}\" cannot be read. {}", key, error.what()));
                if (key == CloudSaveName) KeepRefusedCloudCopy(*json, error.what());
            }
        }
    }
    UnitySaveLoaded.Raise();
}

void PlayerDataStorageService::Reload() {
    const Announcing announcing(_announcing);
    ValidatingDataBeforeLoad.Raise();
    GameService::Instance->ResumeHero(scenes::Outskirts);
    Loaded.Raise();
}

void PlayerDataStorageService::RemoveSaves() {
    _online = nullptr;
    _backendJson.reset();
    _backendTooLarge = 0;
    _backendRefused = false;
    _backend = nullptr;
    _local = std::make_shared<PlayerDataModel>();
    _fileDropped = true;
}

bool PlayerDataStorageService::MaySave(bool isForceSave) const {
    // Once any hero has reached town the game has begun, even when the main hero's record says otherwise.
    const auto& heroes = _model->Heroes.Heroes;
    const bool begun =
        std::ranges::any_of(heroes, [](const auto& hero) { return hero->Progress.HasVisited(scenes::Town); });
    return _isLoaded && !_announcing && (isForceSave || _saveTimeout <= 0) && begun &&
           !_sceneLists.IsWithoutSave(engine::World::SceneName());
}

void PlayerDataStorageService::Save(bool isForceSave, bool isForceCloud) {
    if (!MaySave(isForceSave)) return;
    Logger::Log("PlayerDataStorageService Save");
    _saveTimeout = TimeSoftSave;
    _model->Meta.version = engine::Runtime::Instance->AppVersion();
    SavePrepare.Raise();
    bool written = false;
    try {
        if (_keepFileAside && _files.IsExist(FileName)) {
            const std::string path = _files.GetTotalPath(FileName);
            const std::string keptAs = KeptCloudCopies(path, "replaced").Keep(engine::ReadFile(path).value_or(""));
            Log::Info("The save that was on the device before is kept as " + keptAs);
        }
        _keepFileAside = false;
        _files.SaveModel(*_model, FileName);
        written = true;
        SetWriteProblem("");
        SaveWritten.Raise();
    } catch (const engine::FileError& error) {
        // Said once for each cause: the game tries again often, and the HUD tells the player meanwhile.
        if (SetWriteProblem(WriteProblemOf(error)))
            Log::Error(fmt::format("The game could not be saved. {}", error.what()));
    }

    if (!isForceCloud && _saveCloudInterval > 0) return;
    bool maySend = true;
    if (!written) MaySendUnwrittenSave.Raise(maySend);
    if (!maySend) return;
    _saveCloudInterval = CloudSaveInterval;
    _cloudJson = _model->ToJson();
    ++_unfinishedSaves;
    if (!_cloudSteps.IsRunning()) _cloudSteps = StartRoutine(RunCloudSteps());
}

bool PlayerDataStorageService::SetWriteProblem(const std::string& problem) {
    if (_writeProblem == problem) return false;
    std::erase_if(_problems, [](const SaveProblem& held) { return held.kind == SaveProblem::Kind::NotWritten; });
    _writeProblem = problem;
    if (!problem.empty()) _problems.push_back({SaveProblem::Kind::NotWritten, "", problem});
    ProblemsChanged.Raise();
    return true;
}

void PlayerDataStorageService::HoldCloudProblems() {
    using enum SaveProblem::Kind;
    std::vector<SaveProblem> held = _problems;
    std::erase_if(held, [](const SaveProblem& problem) {
        return problem.kind == NotOnline || problem.kind == OnlineRefused || problem.kind == CloudAccountGone ||
               problem.kind == AccountGone;
    });
    if (const std::optional<SaveProblem> problem = _cloudWrites.Problem()) held.push_back(*problem);
    if (!_cloudWrites.GoneAccount().empty()) held.push_back({AccountGone, _cloudWrites.GoneAccount(), ""});
    if (held == _problems) return;
    _problems = std::move(held);
    ProblemsChanged.Raise();
}

void PlayerDataStorageService::PostponeUnforcedSaves() {
    _saveTimeout = TimeSoftSave;
}

// One write at a time, so that they arrive in order. The next one serves all saves made meanwhile.
engine::Routine PlayerDataStorageService::RunCloudSteps() {
    while (const int saves = _unfinishedSaves) {
        try {
            co_await WriteCloudCopies(std::move(_cloudJson));
        } catch (...) {
            Log::CurrentException();
        }
        _unfinishedSaves -= saves;
    }
}

engine::Routine PlayerDataStorageService::WriteCloudCopies(std::string json) {
    const std::optional<SaveProblem> problemBefore = _cloudWrites.Problem();
    // The backend's copy does not wait on the file store: one that keeps refusing would leave it behind for good.
    if (_online) {
        engine::Task<platform::Result<>> writing = _otherStores.SaveCloud(json, CloudSaveName);
        const platform::Result<> written = co_await writing;
        _cloudWrites.RecordFileStore(written ? nullptr : &written.Error());
    }
    IBackendAccount* backend = IBackendAccount::Instance;
    if (backend && backend->HasPlayFabAuth()) {
        const std::string account = backend->AccountId();
        engine::Completion<std::optional<platform::ServiceError>> answered;
        backend->UpdateCloud(json, CloudSaveName, [answered](const platform::ServiceError* error) {
            answered.Set(error ? std::optional(*error) : std::nullopt);
        });
        const std::optional<platform::ServiceError> error = co_await answered.Result();
        _cloudWrites.RecordBackend(error ? &*error : nullptr, account);
    }
    NoteCloudWrites(problemBefore);
}

void PlayerDataStorageService::NoteCloudWrites(const std::optional<SaveProblem>& problemBefore) {
    // Said once for each cause, as the device's own write failures are.
    const std::optional<SaveProblem> problem = _cloudWrites.Problem();
    if (problem && problem != problemBefore) {
        const platform::ServiceError& error = *_cloudWrites.Error();
        Log::Error(fmt::format("The save is not online: {}. {}", problem->cause, error.message));
    }
    HoldCloudProblems();
    const std::string path = _files.GetTotalPath(GoneAccountFile);
    const std::string& gone = _cloudWrites.GoneAccount();
    try {
        if (gone.empty() && engine::FileExists(path)) std::filesystem::remove(path);
        if (!gone.empty() && engine::ReadFile(path) != gone) engine::WriteFileSafely(path, gone);
    } catch (const std::exception& error) {
        // Only the next title's words depend on it.
        Log::Warning(fmt::format("The note of the account that is gone was not kept. {}", error.what()));
    }
}

void PlayerDataStorageService::Tick() {
    if (_saveTimeout > 0) _saveTimeout -= engine::Time::Delta();
    if (_saveCloudInterval > 0) _saveCloudInterval -= engine::Time::Delta();
}

}  // namespace game
