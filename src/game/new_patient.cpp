/*
 * Draws a new patient: first the case, then the gender and look, then the teeth that the case
 * calls for. Appointments carries the memory between calls, and its short histories steer the
 * draws away from repeats. Each random choice with a condition is redrawn until it fits, so the
 * conditions must leave at least one value open. The new record replaces the old one only at the
 * end, because the look is compared with the previous patient.
 */
#include "game/new_patient.hpp"

#include <algorithm>

#include "platform/random.hpp"

namespace zarvelo {
namespace {

/// Draws from `low` to `high` until `allowed` agrees.
int draw_until(Random& random, int low, int high, auto allowed) {
    // There is no limit on the tries: if `allowed` refuses every number in the range, this never
    // returns.
    while (true) {
        if (const int drawn = random.between(low, high); allowed(drawn)) return drawn;
    }
}

int draw_other_than(Random& random, int high, std::optional<int> taken) {
    // An empty `taken` differs from every number, so the first draw is then accepted.
    return draw_until(random, 1, high, [&](int drawn) { return drawn != taken; });
}

template <class T>
void remember(std::vector<T>& history, T latest, std::size_t length) {
    history.push_back(latest);
    if (history.size() > length) history.erase(history.begin());
}

Disease draw_case(const Appointments& past, Random& random, bool can_pay_for_minigame) {
    // With no earlier case, all three treatments are open. Otherwise a player who cannot pay gets
    // a treatment other than the last case, and after a mini-game again all three are open.
    if (!past.disease || !can_pay_for_minigame) {
        return Disease{draw_until(random, 1, 3, [&](int n) { return Disease{n} != past.disease; })};
    }
    const auto& recent = past.last_diseases;
    const auto minigames = std::ranges::count_if(recent, is_minigame);
    const auto treatments = std::ssize(recent) - minigames;
    // None of the last three cases comes back, and two mini-games among them bar a third. Two
    // treatments bar another one, except the dentist. After orthodontist, minigame_1 and
    // oral_hygiene, the draw is thus between dentist, minigame_2 and minigame_3.
    return Disease{draw_until(random, 1, 6, [&](int number) {
        const Disease disease{number};
        if (std::ranges::count(recent, disease) > 0) return false;
        if (is_minigame(disease)) return minigames != 2;
        return disease == Disease::dentist || treatments != 2;
    })};
}

Gender draw_gender(const std::vector<Gender>& recent, Random& random) {
    // Two patients of one gender in a row force the other, so a drawn run is never longer than
    // two.
    if (recent.size() == 2 && recent[0] == recent[1]) {
        return recent[0] == Gender::boy ? Gender::girl : Gender::boy;
    }
    return random.between(1, 2) == 1 ? Gender::boy : Gender::girl;
}

void draw_look(Patient& patient, const std::optional<Patient>& previous, Random& random) {
    constexpr std::optional<int> any;
    // Boys and girls have different shirts and hair under the same numbers.
    const bool same_gender = previous && previous->gender == patient.gender;
    patient.top = draw_other_than(random, 6, same_gender ? previous->top : any);
    patient.hair = draw_other_than(random, 6, same_gender ? previous->hair : any);
    // Half the patients get no glasses. If the previous one had none, any of the three pairs may
    // come.
    if (random.between(1, 2) == 1) {
        patient.glasses = draw_other_than(random, 3, previous ? previous->glasses : any);
    }
    patient.pupil = draw_other_than(random, 4, previous ? previous->pupil : any);
}

void spoil_teeth(Patient& patient, ToothLayer problem, int count, Random& random) {
    using enum ToothLayer;
    for (int i = 0; i < count; ++i) {
        // The sad layer marks a tooth that is already spoilt, so no tooth gets two problems. Slot
        // 9 is never drawn for a black one. At most 7 of the 16 teeth are spoilt, five with tartar
        // and two black, so a free slot remains.
        Tooth& spoilt = patient.tooth[draw_until(random, 1, slot_count, [&](Slot slot) {
            return !patient.tooth[slot].has(sad) && (problem != black || slot != 9);
        })];
        // The assignment replaces the whole stack, including the yellow tint, which is then put
        // back on all but black teeth.
        spoilt = {tooth, tooth_orange, sad, problem};
        if (problem != black) spoilt.set(yellow);
        ++patient.bad_teeth;
    }
}

void draw_dentist_case(Patient& patient, Random& random) {
    // The fill has to come before spoil_teeth, as it overwrites every tooth.
    patient.tooth.elements.fill({ToothLayer::tooth, ToothLayer::yellow});
    const int spared = random.between(1, 3);  // Everyone has two of the three problems.
    patient.disease = {.tartar = spared == 1 ? 0 : random.between(3, 5),
                       .holes = spared == 2 ? 0 : 1,
                       .black_teeth = spared == 3 ? 0 : random.between(1, 2),
                       .whitening = true,
                       .bad_breath = true};
    spoil_teeth(patient, ToothLayer::tooth_tartar, patient.disease.tartar, random);
    spoil_teeth(patient, ToothLayer::hole, patient.disease.holes, random);
    spoil_teeth(patient, ToothLayer::black, patient.disease.black_teeth, random);
}

void draw_orthodontist_case(Patient& patient, Random& random) {
    using enum ToothLayer;
    patient.tooth.elements.fill({tooth});
    // 1 means the upper jaw only, 2 the lower only and 3 both.
    const int jaws = random.between(1, 3);
    patient.top_brackets_needed = jaws != 2;
    patient.bottom_brackets_needed = jaws != 1;
    for (const Jaw jaw : {Jaw::top, Jaw::bottom}) {
        if (!patient.brackets_needed(jaw)) continue;
        const auto slots = slots_of(jaw);
        // At most 6 of a jaw's 8 teeth become crooked, so the draw for a straight one always ends.
        for (int left = random.between(3, 6); left > 0; --left) {
            const Slot slot = draw_until(random, slots.front(), slots.back(),
                                         [&](Slot s) { return !patient.tooth[s].is_crooked(); });
            patient.tooth[slot] = {random.between(1, 2) == 1 ? tooth_angle1 : tooth_angle2};
        }
    }
}

void draw_oral_hygiene_case(Patient& patient, Random& random) {
    patient.tooth.elements.fill({ToothLayer::tooth, ToothLayer::tooth_yellow});
    for (int left = random.between(3, 5); left > 0; --left) {
        // Only empty gaps are accepted, so the 3 to 5 scraps lie in different gaps.
        const Gap gap = draw_until(random, 1, gap_count, [&](Gap g) { return !patient.scrap[g]; });
        patient.scrap[gap] = random.between(1, 6);
    }
    patient.tongue = true;
}

}  // namespace

Patient& new_patient(Appointments& appointments, Random& random, bool can_pay_for_minigame,
                     std::optional<Disease> wanted) {
    // value_or evaluates its argument first, so draw_case uses up random numbers even when a
    // wanted case overrides its result.
    const Disease disease = wanted.value_or(draw_case(appointments, random, can_pay_for_minigame));
    appointments.disease = disease;
    remember(appointments.last_diseases, disease, 3);

    Patient patient;
    patient.gender = draw_gender(appointments.last_genders, random);
    remember(appointments.last_genders, patient.gender, 2);
    draw_look(patient, appointments.patient, random);

    if (disease == Disease::dentist) draw_dentist_case(patient, random);
    if (disease == Disease::orthodontist) draw_orthodontist_case(patient, random);
    if (disease == Disease::oral_hygiene) draw_oral_hygiene_case(patient, random);
    // The reference points into `appointments` and lasts until the patient is reset or replaced.
    return appointments.patient.emplace(patient);
}

}  // namespace zarvelo
