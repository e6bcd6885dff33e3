#include "platform/crt/file_place.h"

#include "platform/crt/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>

namespace crt {
namespace {

// As many as the kernel follows on one path.
constexpr int mostLinks = 40;

bool isTrustedOwner(std::uint32_t owner) { return owner == geteuid() || owner == 0; }

std::string shown(const std::string& where) { return where.empty() ? "/" : where; }

// The names of `path` in order, without empty ones and ".".
std::deque<std::string> namesOf(std::string_view path) {
  std::deque<std::string> names;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    if (!name.empty() && name != ".") names.emplace_back(name);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return names;
}

// The folder the walk starts in, and the rest of the path below it.
std::pair<std::string, std::string> splitAtStart(const std::string& path) {
  std::string folder = dataFolder() + "/";
  if (path.starts_with(folder)) return {dataFolder(), path.substr(folder.size())};
  std::size_t slash = path.rfind('/');
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

class Walk {
public:
  ~Walk() {
    if (folder_ >= 0) files_.close(folder_);
  }

  PlaceSearch run(const std::string& path) {
    auto [start, rest] = splitAtStart(path);
    if (auto stop = enter(files_.open(start, OpenFor::folder), start)) return *stop;
    std::deque<std::string> names = namesOf(rest);
    while (!names.empty()) {
      std::string name = std::move(names.front());
      names.pop_front();
      std::optional<FileStatus> status = files_.statusAt(folder_, name);
      int error = errno;
      if (status && status->kind == FileKind::link) {
        if (auto stop = follow(name, *status, names)) return *stop;
        continue;
      }
      if (names.empty()) return found(name, status, error);
      if (!status || status->kind != FileKind::folder) return notReached(status ? ENOTDIR : error);
      if (auto stop = enter(files_.openAt(folder_, name, OpenFor::folder),
                            name == ".." ? parentOf(where_) : where_ + "/" + name))
        return *stop;
    }
    return notReached(EISDIR);
  }

private:
  // Takes `folder` as the one the walk is in; what the search ends with when it is not to go on.
  std::optional<PlaceSearch> enter(int folder, std::string where) {
    if (folder < 0) return notReached(errno);
    if (folder_ >= 0) files_.close(folder_);
    folder_ = folder;
    where_ = std::move(where);
    std::optional<FileStatus> status = files_.statusOf(folder_);
    if (!status) return notReached(errno);
    if (doubt_.empty()) {
      if (!isTrustedOwner(status->owner))
        doubt_ = "the folder " + shown(where_) + " belongs to another user";
      else if ((status->mode & (S_IWGRP | S_IWOTH)) && !(status->mode & S_ISVTX))
        doubt_ = "others can write to the folder " + shown(where_);
    }
    return untrusted();
  }

  // Puts what the link `name` says in front of `names`; what the search ends with when
  // it is not to be followed.
  std::optional<PlaceSearch> follow(const std::string& name, const FileStatus& link, std::deque<std::string>& names) {
    throughLink_ = true;
    if (doubt_.empty() && !isTrustedOwner(link.owner))
      doubt_ = "the link " + where_ + "/" + name + " belongs to another user";
    if (auto refusal = untrusted()) return refusal;
    std::optional<std::string> target = files_.readLinkAt(folder_, name);
    if (!target || ++links_ > mostLinks) return refuse(FileProblem::Kind::notRegular, "");
    std::deque<std::string> more = namesOf(*target);
    names.insert(names.begin(), more.begin(), more.end());
    if (target->starts_with('/')) return enter(files_.open("/", OpenFor::folder), "");
    return std::nullopt;
  }

  // The refusal once a link is followed with a doubt on the way.
  std::optional<PlaceSearch> untrusted() {
    if (!throughLink_ || doubt_.empty()) return std::nullopt;
    return refuse(FileProblem::Kind::untrustedLink, doubt_);
  }

  PlaceSearch found(const std::string& name, const std::optional<FileStatus>& status, int error) {
    if (!status && throughLink_) return refuse(FileProblem::Kind::notRegular, "");  // a link that leads nowhere
    PlaceSearch search;
    search.outcome = PlaceSearch::Outcome::found;
    search.place = FilePlace{folder_, name, status};
    search.error = status ? 0 : error;
    folder_ = -1;
    return search;
  }

  // A folder that can't be reached past a link: the link leads nowhere.
  PlaceSearch notReached(int error) {
    if (throughLink_) return refuse(FileProblem::Kind::notRegular, "");
    PlaceSearch search;
    search.outcome = PlaceSearch::Outcome::notReached;
    search.error = error;
    return search;
  }

  static PlaceSearch refuse(FileProblem::Kind kind, std::string reason) {
    PlaceSearch search;
    search.outcome = PlaceSearch::Outcome::refused;
    search.refusal = kind;
    search.reason = std::move(reason);
    return search;
  }

  static std::string parentOf(const std::string& where) {
    std::size_t slash = where.rfind('/');
    return slash == std::string::npos ? where : where.substr(0, slash);
  }

  FileSystem& files_ = currentFileSystem();
  int folder_ = -1;
  std::string where_;  // the folder's path as walked, for the reason
  std::string doubt_;  // the first reason the way can't be trusted
  bool throughLink_ = false;
  int links_ = 0;
};

}  // namespace

PlaceSearch findFilePlace(const std::string& path) { return Walk().run(path); }

}  // namespace crt
