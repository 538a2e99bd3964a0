/*
 * Offers the conversion of a character record to its stored list and back.
 */
#pragma once

#include "career/records/character_record.h"
#include "career/storage/reader.h"

namespace career {

QCborArray encode(const CharacterRecord& record);
void decode(const QCborValue& stored, CharacterRecord& record, Reader& in);

}  // namespace career
