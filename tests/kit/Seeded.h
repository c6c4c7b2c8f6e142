// Seeded chance for tests. PKVI17_SEED chooses the first seed and PKVI17_ROUNDS the number of seeds, so a
// failure is repeated with PKVI17_SEED=n PKVI17_ROUNDS=1.
#pragma once

#include <QByteArray>
#include <functional>
#include <iterator>
#include <random>

namespace tessor::kit {

// Gives the same numbers with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // From 0 to count - 1; 0 for a count of none.
    int Below(qsizetype count) { return count > 0 ? static_cast<int>(engine_() % count) : 0; }
    bool OneIn(int count) { return Below(count) == 0; }
    template <class Items>
    auto Pick(const Items& items) {
        return items[Below(std::ssize(items))];
    }

private:
    std::mt19937 engine_;
};

// Runs a round for each seed until one fails. The seed is printed first, since a crash reports nothing.
void ForEachSeed(int rounds, const std::function<void(Dice&)>& round);

// A few changes, most of which leave the structure readable and put an awkward value into it.
QByteArray MutateText(QByteArray text, Dice& dice);
// One change of any bytes.
QByteArray MutateBytes(QByteArray bytes, Dice& dice);

}  // namespace tessor::kit
