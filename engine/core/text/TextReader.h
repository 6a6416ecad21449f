#pragma once

#include "engine/core/Prelude.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace BrellowEngine::IO {

/// A forward-only cursor for hand-written parsers. It knows line numbers, comments, quoted and bracketed strings.
/// A reader that failed inside a string or comment stays there, also across `SetText`, and refuses further reads.
class TextReader {
public:
    static constexpr std::string_view LOG_TAG = "[TextReader] ";
    static constexpr std::string_view WHITE_SPACE_CHARS = " \t\n\r";
    static constexpr std::string_view LINE_ENDING_CHARS = "\n\r";
    static constexpr std::string_view OPEN_BRACKET_CHARS = "([{";
    static constexpr std::string_view CLOSE_BRACKET_CHARS = ")]}";
    static constexpr std::string_view STRING_QUOTE_CHARS = "'\"";
    static constexpr std::string_view UNQUOTED_WORD_SYMBOLS = "_-/.";
    static constexpr std::string_view IDENTIFIER_SYMBOLS = "_.";
    static constexpr std::string_view LINE_COMMENT_START = "//";
    static constexpr std::string_view BLOCK_COMMENT_START = "/*";
    static constexpr std::string_view BLOCK_COMMENT_END = "*/";

    /// The delimiter that any one of these characters is.
    struct AnyOf {
        std::string_view chars;
    };

    TextReader() = default;
    explicit TextReader(std::optional<std::string> text) { SetText(std::move(text)); }

    void SetText(std::optional<std::string> text);
    bool HasCurrentChar(char& charOut) const;
    bool IsCurrentString(std::string_view str) const;
    void ConsumeCurrentChar();
    void ConsumeCurrentString(size_t strLen);
    std::string ToString() const;

    int _pLineNumber() const { return _lineNumber; }
    bool _pIsInLineComment() const { return _isInLineComment; }
    bool _pIsInBlockComment() const { return _isInBlockComment; }
    bool _pIsInComment() const { return _isInLineComment || _isInBlockComment; }
    bool _pIsInQuotedString() const { return _isInQuotedString; }
    bool _pIsInBracketedString() const { return _isInBracketedString; }
    bool _pIsInBracketsQuotesOrComment() const { return _pIsInComment() || _isInQuotedString || _isInBracketedString; }

    static bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsNumeric(char c) { return c >= '0' && c <= '9'; }
    static bool IsAlphaNumeric(char c) { return IsAlpha(c) || IsNumeric(c); }
    static bool IsHex(char c) { return IsNumeric(c) || IsOneOf(c, "abcdefABCDEF"); }
    static bool IsOneOf(char c, std::string_view these) { return these.find(c) != std::string_view::npos; }
    static bool IsAlphaNumericOrOneOf(char c, std::string_view these) { return IsAlphaNumeric(c) || IsOneOf(c, these); }
    static bool IsUnquotedWordChar(char c) { return IsAlphaNumericOrOneOf(c, UNQUOTED_WORD_SYMBOLS); }
    static bool IsIdentifierChar(char c) { return IsAlphaNumericOrOneOf(c, IDENTIFIER_SYMBOLS); }

    void BeginLineComment();
    void EndLineComment();
    void BeginBlockComment();
    void EndBlockComment();
    void BeginQuotedString(char quoteChar);
    void EndQuotedString();
    void BeginBracketedString(char openBracketChar);
    void EndBracketedString();
    bool IsStringQuoteChar(char c) const;
    bool IsCloseBracketChar(char c) const;

    /// Reads up to the first delimiter, or with `invertDelim` up to the first character that is none. Delimiters count
    /// inside strings too; with `ignoreComments`, comments are passed over untested. `charsOut` may be null.
    void ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);
    void ReadChars(const std::function<bool(char)>& isDelimChar, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);
    void ReadChars(char delim, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(AnyOf delims, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(std::string_view delim, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(std::span<const std::string_view> delims, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);

    void ReadWhitespace(bool commentsAreWhitespace);
    /// Brackets do not nest.
    bool ReadBracketedString(std::string& strOut);
    bool ReadQuotedString(std::string& strOut);
    bool ReadUnquotedWord(std::string& wordOut);
    bool ReadIdentifier(std::string& identOut);
    /// A quoted string or an unquoted word.
    bool ReadSimpleValue(bool isNoValueError, std::string& valueOut);
    bool ReadSimpleKeyValuePair(char keyValueSeparatorChar, std::string& keyOut, std::string& valueOut);
    bool ReadLineComment(std::string& commentOut);
    bool ReadBlockComment(std::string& commentOut);

private:
    void CheckNewLine();
    bool ExpectPlainState(std::string_view operation) const;
    bool IsCurrentChar(char expected) const;
    bool IsAtIgnorableComment(char c) const;
    void Take(size_t count, std::string* charsOut);
    void TakeEscapedChar(std::string* charsOut);
    /// Takes the current character, or the marker or escape that it starts, and follows the state it leads to.
    void Advance(char c, std::string* charsOut);
    bool ReadRun(bool (*isPartOfRun)(char), std::string& runOut);

    std::string _text;
    int _length = 0;
    int _pos = -1;
    int _lineNumber = 1;
    int _lastNewLineCharPos = -1;
    char _lastNewLineChar = 0;
    bool _isInLineComment = false;
    bool _isInBlockComment = false;
    bool _isInQuotedString = false;
    char _stringQuoteChar = 0;
    bool _isInBracketedString = false;
    int _bracketTypeIndex = -1;
};

} // namespace BrellowEngine::IO
