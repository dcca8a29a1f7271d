#pragma once

struct DailyMissionData;

// One of today's missions: an index into the mission table and its progress.
struct DailyMissionPlayerData {
    int ID = 0;
    bool Done = false;
    bool Claim = false;
    int quantity_ = 0;

    DailyMissionPlayerData() = default;
    explicit DailyMissionPlayerData(int index) : ID(index) {}

    int Quantity() const { return quantity_; }
    // Stores the progress and marks the mission done once it reaches the mission's need; never
    // clears Done.
    void SetQuantity(int value);
    // The mission record at ID; null (logged) when the table is not there or has no such entry.
    const DailyMissionData* Mission() const;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("Done", Done);
        v("Claim", Claim);
        v("_Quantity", quantity_);
    }
    bool operator==(const DailyMissionPlayerData&) const = default;
};
