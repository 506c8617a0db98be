#pragma once

#include <QString>

#include <stdexcept>

/** Raised for a value that cannot stand as one path segment (empty, "." or ".."); no request is sent. */
class InvalidPathSegment : public std::invalid_argument {
public:
    InvalidPathSegment();
};

/**
 * A value from outside (an id, a token, a slug) made into exactly one percent-encoded path
 * segment: "/", "?", "#", "%" and every other reserved or non-ASCII character is escaped.
 * Throws InvalidPathSegment for the empty text, "." and "..", which would change the path.
 */
[[nodiscard]] QString pathSegment(const QString& value);
[[nodiscard]] QString pathSegment(qint64 id);
