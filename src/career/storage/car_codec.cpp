#include "career/storage/car_codec.h"

#include "base/log.h"
#include "career/numbers.h"
#include "career/rules/engine_stages.h"
#include "career/storage/parts_codec.h"
#include "career/storage/spec_codec.h"
#include "career/tables/car_data.h"
#include "career/tables/dealers.h"
#include "career/tables/homes.h"

namespace career {
namespace {

enum CarField : qsizetype {
    kName = 0,
    kColour = 1,
    kModel = 4,
    kParts = 5,
    kParkingPlace = 8,
    kPricePaid = 9,
    kOldPower = 10,
    kOldWeight = 11,
    kFirstStage = 12,
    kNitrous = 22,
    kPlateText = 23,
    kPlateFitted = 24,
    kSpec = 25,
};

constexpr Range kStageRange{0, 10'000};

qsizetype stageField(const StageGain& upgrade) {
    return kFirstStage + static_cast<qsizetype>(upgrade.category);
}

QCborArray emptySlot() {
    QCborArray list;
    while (list.size() < kFirstStage) list << "0";
    while (list.size() < kNitrous) list << real(0);
    list << false;
    list[kParts] = encode(PurchasedParts());
    return list;
}

/// Cars of old careers have no specification, but may have a power and a weight.
CarSpec specOfOldCar(const QCborArray& list, CarSpec spec) {
    qCDebug(trace) << "LOADING NEW ENGINE DATA SUCCESSFUL";
    for (const auto& [field, figure] : {std::pair(kOldPower, &spec.hp), {kOldWeight, &spec.weight}}) {
        const double stored = numeric(list[field]).toDouble();
        if (stored >= kFigureRange.low && stored <= kFigureRange.high) *figure = stored;
    }
    return spec;
}

UserCar decodeFields(const QCborArray& list, Reader& in) {
    UserCar car{.name = "0", .colour = kStockRed};
    in.read(list[kName], car.name);
    in.read(list, kColour, car.colour);
    in.read(numeric(list[kParkingPlace]), car.parkingPlace, {0, kSlotCount});
    double price = 0;
    in.read(numeric(list[kPricePaid]), price, kCountRange);
    car.pricePaid = price <= kHighestCoinPrice ? coins(price) : dollars(price);
    for (const StageGain& upgrade : kStagedUpgrades)
        in.read(list[stageField(upgrade)], car.stages[upgrade.category], kStageRange);
    in.read(list[kNitrous], car.nitrous);
    if (QString plate; !isAbsent(list[kPlateText]) && in.read(list[kPlateText], plate)) car.plateText = plate;
    car.plateFitted = car.plateText && list[kPlateFitted].isTrue();
    return car;
}

}  // namespace

QCborArray encodeUserCar(const OwnedCar* owned) {
    QCborArray list = emptySlot();
    if (!owned) return list;

    const UserCar& car = owned->userCar;
    list[kName] = car.name;
    put(list, kColour, car.colour);
    list[kModel] = real(car.modelId);
    list[kParts] = encode(owned->purchasedParts);
    if (car.parkingPlace != 0) list[kParkingPlace] = real(car.parkingPlace);
    list[kPricePaid] = numberText(car.pricePaid.amount);
    for (const StageGain& upgrade : kStagedUpgrades) list[stageField(upgrade)] = real(car.stages[upgrade.category]);
    list[kNitrous] = car.nitrous;
    if (car.plateText) put(list, kPlateText, *car.plateText);
    if (car.plateFitted) put(list, kPlateFitted, true);
    put(list, kSpec, encode(car.spec));
    return list;
}

std::optional<OwnedCar> decodeUserCar(const QCborValue& stored, Reader& in) {
    const QCborArray list = in.list(stored);
    int modelId = 0;
    if (!in.read(numeric(list[kModel]), modelId, kCountRange) || modelId == 0) return std::nullopt;
    const CarSpec* stock = CarData::find(modelId);
    if (!stock) {
        in.reject(list[kModel]);
        return std::nullopt;
    }

    OwnedCar owned{.userCar = decodeFields(list, in), .purchasedParts = decodePurchasedParts(list[kParts], in)};
    owned.userCar.modelId = modelId;
    if (isAbsent(list[kSpec])) {
        owned.userCar.spec = specOfOldCar(list, *stock);
        in.markMended();
    } else {
        owned.userCar.spec = decodeCarSpec(list[kSpec].toMap(), *stock, in);
    }
    return owned;
}

}  // namespace career
