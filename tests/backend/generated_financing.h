#pragma once

#include <QJsonArray>
#include <QtGlobal>

class DemoData;

/**
 * Beside the hand-written credits and payment plans of the fixtures, ten more credits of the first shop (borrowed and
 * granted, of the six types and the four statuses, one of 36 instalments, one overdue, one without reference, a PDF and a
 * PNG attached) and 28 more payment plans of both kinds, each with its whole schedule: the run command's data set and the
 * screenshots that ask for them. Credit ids from 101, plan ids from 101, instalment ids from 10001 and 20001. Once only.
 */
void addGeneratedFinancing(DemoData& data);

/**
 * `count` list rows of the first shop's credits (ids from firstId on), built from the count alone so every run gives the
 * same ones: borrowed, of every type and status, lenders shared by many rows, some without reference or start date. They
 * carry no instalments: the credits page's benchmark.
 */
[[nodiscard]] QJsonArray generatedCredits(int count, qint64 firstId = 100001);
