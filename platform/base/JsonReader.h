#pragma once

#include "platform/base/Json.h"

namespace Platform {

/// Reads JSON text one token at a time. Several root values may follow each other.
/// A reader of text from outside is given the number of values that it may meet, each member's name counting as one
/// more, as a document's memory grows with them: past that, `Read` throws `JsonTooLarge`.
class JsonReader {
public:
    enum class Token {
        None,
        ObjectStart,
        PropertyName,
        ObjectEnd,
        ArrayStart,
        ArrayEnd,
        Int,
        Long,
        Double,
        String,
        Boolean,
        Null
    };

    explicit JsonReader(std::string text, size_t mostValues = Json::AnyNumberOfValues);

    /// Moves to the next token; false at the end of the text. Throws `JsonError` where the text is malformed.
    bool Read();
    Token CurrentToken() const { return _token; }
    /// The current scalar or property name; null for the other tokens.
    const Json& Value() const;
    /// The whole value that starts at the current token. The reader is left on its last token, whose value it takes.
    Json ReadTree();

    static std::string_view NameOf(Token token);

private:
    Token NextToken();
    Token ReadValue();
    Token ReadNumber();
    std::string ReadString();
    char32_t ReadEscapedCodePoint();
    char16_t ReadHexUnit();
    void CountValue();
    void SkipBlanks();
    bool Accept(char character);
    bool Accept(std::string_view literal);
    char Peek() const { return _position < _text.size() ? _text[_position] : '\0'; }
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string _text;
    size_t _position = 0;
    /// The closing bracket of each open container.
    std::string _closers;
    Token _token = Token::None;
    mutable Json _value;
    /// A property name. A tree is built with it as it is, and `Value` makes a node of it only when asked.
    std::string _name;
    size_t _mostValues;
    size_t _values = 0;
};

} // namespace Platform
