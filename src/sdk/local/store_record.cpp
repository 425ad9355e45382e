#include "sdk/local/store_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "sdk/local/json_place.h"

namespace ember::sdk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

ProductType TypeNamed(const std::string& name) {
  for (ProductType t : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
    if (ProductTypeName(t) == name) return t;
  throw std::runtime_error("unknown product type \"" + name + "\"");
}

bool WriteSynced(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool ok = written == bytes.size() && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace

StoreRecord::StoreRecord(std::string path) : path_(std::move(path)) {}

std::string StoreRecordPath(const std::string& dataDir) { return dataDir + "/store.json"; }

void StoreRecord::Load() {
  transactions_.clear();
  std::ifstream file(path_, std::ios::binary);
  if (!file) return;
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string text = buffer.str();
  file.close();
  std::string fault;
  try {
    const Json json = Json::parse(text);
    for (const Json& t : json.at("transactions")) {
      Transaction tx;
      tx.id = t.at("id").get<std::string>();
      tx.product = t.at("product").get<std::string>();
      tx.type = TypeNamed(t.at("type").get<std::string>());
      const std::string state = t.at("state").get<std::string>();
      if (state != "pending" && state != "owned") throw std::runtime_error("unknown state \"" + state + "\"");
      tx.state = state == "owned" ? State::Owned : State::Pending;
      tx.time = t.value("time", 0.0);
      transactions_.push_back(std::move(tx));
    }
  } catch (const Json::parse_error& error) {
    auto [line, column] = ParseErrorPlace(text, error.byte);
    fault = fmt::format("malformed at line {}, column {}", line, column);
  } catch (const std::exception& error) {
    fault = error.what();
  }
  if (!fault.empty()) {
    transactions_.clear();
    std::error_code ignored;
    const std::string aside = path_ + ".damaged";
    fs::rename(path_, aside, ignored);
    Log::Error("{}: {}; set aside as {}, the store starts with no purchases", path_, fault, aside);
  }
  for (const Transaction& tx : transactions_) {
    // Identifiers are "local-N": carry on after the highest.
    if (tx.id.rfind("local-", 0) == 0) next_ = std::max(next_, std::atoi(tx.id.c_str() + 6) + 1);
  }
}

bool StoreRecord::Save() const {
  Json list = Json::array();
  for (const Transaction& tx : transactions_)
    list.push_back({{"id", tx.id},
                    {"product", tx.product},
                    {"type", ProductTypeName(tx.type)},
                    {"state", tx.state == State::Owned ? "owned" : "pending"},
                    {"time", tx.time}});
  const std::string text = Json{{"transactions", list}}.dump(2) + "\n";
  std::error_code error;
  if (fs::path(path_).has_parent_path()) fs::create_directories(fs::path(path_).parent_path(), error);
  const std::string temporary = path_ + ".tmp";
  if (!WriteSynced(temporary, text)) {
    Log::Warning("{}: cannot be written", temporary);
    return false;
  }
  fs::rename(temporary, path_, error);
  if (error) {
    Log::Warning("{}: cannot be replaced: {}", path_, error.message());
    return false;
  }
  return true;
}

std::optional<StoreRecord::Transaction> StoreRecord::Add(const std::string& product, ProductType type, double time) {
  Transaction tx{fmt::format("local-{}", next_++), product, type, State::Pending, time};
  transactions_.push_back(tx);
  if (!Save()) {
    transactions_.pop_back();
    return std::nullopt;
  }
  return tx;
}

bool StoreRecord::Finish(const std::string& transactionId) {
  auto it = std::find_if(transactions_.begin(), transactions_.end(),
                         [&](const Transaction& tx) { return tx.id == transactionId; });
  if (it == transactions_.end()) return false;
  if (it->type == ProductType::Consumable)
    transactions_.erase(it);
  else
    it->state = State::Owned;
  return Save();
}

bool StoreRecord::Owns(const std::string& product) const {
  return std::any_of(transactions_.begin(), transactions_.end(),
                     [&](const Transaction& tx) { return tx.product == product && tx.state == State::Owned; });
}

}  // namespace ember::sdk
