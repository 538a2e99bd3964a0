/*
 * Gives the progress records one pair of names, encode and decode, told apart by the record's
 * type, so that generic code can convert a field without naming its kind. What could not be used
 * is noted in the Reader.
 */
#pragma once

#include "career/career.h"
#include "career/storage/reader.h"

namespace career {

// Each `decode` fills a record that holds its starting values.

QCborArray encode(const JobsStatus& jobs);
void decode(const QCborValue& stored, JobsStatus& jobs, Reader& in);

QCborArray encode(const RacerProgress& racers);
void decode(const QCborValue& stored, RacerProgress& racers, Reader& in);

QCborArray encode(const GoalProgress& goals);
void decode(const QCborValue& stored, GoalProgress& goals, Reader& in);

QCborArray encode(const SpotsProgress& spots);
void decode(const QCborValue& stored, SpotsProgress& spots, Reader& in);

QCborArray encode(const ParkingSlots& places);
void decode(const QCborValue& stored, ParkingSlots& places, Reader& in);

}  // namespace career
