#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/store.h"

namespace ember::sdk {

/// DATA_DIR/store.json: what the local store has sold on this machine, kept
/// apart from the game's preferences so that wiping those loses nothing
/// that was paid for. A transaction is written before the game hears of it,
/// and stays "pending" until the game has granted it; a granted consumable
/// is used up and leaves the record.
///   {"transactions":[{"id":"local-3","product":"remove_ads","type":"NonConsumable",
///                     "state":"owned","time":1767225600.0}]}
class StoreRecord {
 public:
  enum class State { Pending, Owned };
  struct Transaction {
    std::string id;
    std::string product;
    ProductType type = ProductType::Consumable;
    State state = State::Pending;
    double time = 0;  // wall-clock seconds of the purchase
  };

  explicit StoreRecord(std::string path);
  /// Reads the file. A damaged one is set aside as store.json.damaged (never
  /// overwritten) with one error naming the place; the record starts empty.
  void Load();
  /// Writes the whole record through a temporary file, synced to disk and
  /// renamed over the old one. False (and one warning) when that fails.
  bool Save() const;

  const std::vector<Transaction>& Transactions() const { return transactions_; }
  /// Adds a pending transaction and saves; empty when it could not be saved.
  std::optional<Transaction> Add(const std::string& product, ProductType type, double time);
  /// The game granted it: a consumable leaves the record, the rest is owned.
  bool Finish(const std::string& transactionId);
  bool Owns(const std::string& product) const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::vector<Transaction> transactions_;
  int next_ = 1;
};

std::string StoreRecordPath(const std::string& dataDir);

}  // namespace ember::sdk
