/*
 * Walks a text one character at a time and tracks the line number and whether the position lies in
 * a comment, a quoted string or a bracketed string. The methods that read strings and comments
 * insist on a plain state, skip whitespace, consume the opening marker and set the matching state,
 * then let ReadChars collect text up to the closing marker. ReadChars hands each character it
 * passes to Advance, which switches states and takes markers whole. Forward movement goes through
 * ConsumeCurrentChar, so line breaks are counted in one place.
 */
#include "engine/core/text/TextReader.h"

#include "platform/base/Log.h"

namespace BrellowEngine::IO {

namespace {

using Escape = std::pair<char, char>;
// Maps the character after a backslash to the one it yields, so a backslash followed by n becomes
// one line feed.
constexpr Escape ESCAPED_CHARS[] = {{'t', '\t'}, {'n', '\n'}, {'r', '\r'}, {'"', '"'}, {'\'', '\''}, {'\\', '\\'}};

bool Fail(std::string_view message)
{
    Log::Error("{}{}", TextReader::LOG_TAG, message);
    return false;
}

// Beginning a state twice, or ending one that is not open, logs the refusal and returns false,
// which lets callers leave their related fields alone.
bool Switch(bool& state, bool to, std::string_view refusal)
{
    if (state == to)
        return Fail(refusal);
    state = to;
    return true;
}

} // namespace

void TextReader::SetText(std::optional<std::string> text)
{
    // Null text puts the position at -1, where no character or string matches, not even an empty
    // one. An empty text starts at 0, where an empty string does match.
    _pos = text ? 0 : -1;
    _text = std::move(text).value_or("");
    _length = static_cast<int>(_text.size());
    _lineNumber = 1;
    _lastNewLineCharPos = -1;
    _lastNewLineChar = 0;
}

bool TextReader::HasCurrentChar(char& charOut) const
{
    const bool has = _pos >= 0 && _pos < _length;
    charOut = has ? _text[_pos] : '\0';
    return has;
}

bool TextReader::IsCurrentString(std::string_view str) const
{
    return _pos >= 0 && _pos <= _length && std::string_view(_text).substr(_pos).starts_with(str);
}

bool TextReader::IsCurrentChar(char expected) const
{
    return IsCurrentString({&expected, 1});
}

void TextReader::ConsumeCurrentChar()
{
    // Runs before the step because it looks at the character about to be passed.
    CheckNewLine();
    ++_pos;
}

void TextReader::ConsumeCurrentString(size_t strLen)
{
    for (size_t i = 0; i < strLen; ++i)
        ConsumeCurrentChar();
}

std::string TextReader::ToString() const
{
    return fmt::format("TextReader {{ pos={0}, line={1} }}", _pos, _lineNumber);
}

// Counts \n, \r and a mixed pair of them as one break each. In \r\n\r\n at positions 0 to 3, the
// \r at 0 counts, the \n at 1 completes its pair, the \r at 2 counts and the \n at 3 completes
// that pair, giving two breaks. The second half must not move the remembered position, or the \r
// at 2 would pass for a completion.
void TextReader::CheckNewLine()
{
    char c;
    if (!HasCurrentChar(c) || !IsOneOf(c, LINE_ENDING_CHARS) || _pos == _lastNewLineCharPos)
        return;
    // The zero test covers a text that starts with a break: position 0 equals -1 + 1 and would
    // otherwise look like the second half of a pair.
    const bool completesPair = _lastNewLineChar != 0 && _pos == _lastNewLineCharPos + 1 && c != _lastNewLineChar;
    if (completesPair)
        return;
    ++_lineNumber;
    _lastNewLineChar = c;
    _lastNewLineCharPos = _pos;
}

void TextReader::BeginLineComment()
{
    Switch(_isInLineComment, true, "BeginLineComment: Already in line comment");
}

void TextReader::EndLineComment()
{
    Switch(_isInLineComment, false, "EndLineComment: Not in line comment");
}

void TextReader::BeginBlockComment()
{
    Switch(_isInBlockComment, true, "BeginBlockComment: Already in block comment");
}

void TextReader::EndBlockComment()
{
    Switch(_isInBlockComment, false, "EndBlockComment: Not in block comment");
}

void TextReader::BeginQuotedString(char quoteChar)
{
    // The quote is stored only on a real change, so a refused second begin keeps the one that
    // closes the open string.
    if (Switch(_isInQuotedString, true, "BeginQuotedString: Already in quoted string"))
        _stringQuoteChar = quoteChar;
}

void TextReader::EndQuotedString()
{
    if (Switch(_isInQuotedString, false, "EndQuotedString: Not in quoted string"))
        _stringQuoteChar = 0;
}

void TextReader::BeginBracketedString(char openBracketChar)
{
    // The index links the two bracket lists: '[' is at 1 among the opening ones and ']' at 1 among
    // the closing ones. Any other character gives -1, on which IsCloseBracketChar throws.
    if (Switch(_isInBracketedString, true, "BeginBracketedString: Already in bracketed string"))
        _bracketTypeIndex = static_cast<int>(OPEN_BRACKET_CHARS.find(openBracketChar));
}

void TextReader::EndBracketedString()
{
    if (Switch(_isInBracketedString, false, "EndBracketedString: Not in bracketed string"))
        _bracketTypeIndex = -1;
}

bool TextReader::IsStringQuoteChar(char c) const
{
    if (!_isInQuotedString)
        return Fail("IsStringQuoteChar: Not in quoted string");
    return c == _stringQuoteChar;
}

bool TextReader::IsCloseBracketChar(char c) const
{
    if (!_isInBracketedString)
        return Fail("IsCloseBracketChar: Not in bracketed string");
    return c == CLOSE_BRACKET_CHARS.at(_bracketTypeIndex);
}

// The loop ends at a delimiter, which stays unread, or at the end of the text. Both return alike,
// so callers that need a closing marker check for it afterwards.
void TextReader::ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments,
                           std::string* charsOut)
{
    if (charsOut)
        charsOut->clear();

    for (char c; HasCurrentChar(c);) {
        const bool isAtDelimiter = isDelimFn() != invertDelim;
        if (ignoreComments && IsAtIgnorableComment(c))
            Advance(c, nullptr);
        else if (isAtDelimiter)
            return;
        else
            Advance(c, charsOut);
    }
}

void TextReader::ReadChars(const std::function<bool(char)>& isDelimChar, bool invertDelim, bool ignoreComments,
                           std::string* charsOut)
{
    ReadChars([&] { return isDelimChar && isDelimChar(_text[_pos]); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(char delim, bool invertDelim, bool ignoreComments, std::string* charsOut)
{
    ReadChars([&] { return IsCurrentChar(delim); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(AnyOf delims, bool invertDelim, bool ignoreComments, std::string* charsOut)
{
    ReadChars([&](char c) { return IsOneOf(c, delims.chars); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(std::string_view delim, bool invertDelim, bool ignoreComments, std::string* charsOut)
{
    ReadChars([&] { return IsCurrentString(delim); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(std::span<const std::string_view> delims, bool invertDelim, bool ignoreComments,
                           std::string* charsOut)
{
    const auto isCurrent = [this](std::string_view delim) { return IsCurrentString(delim); };
    ReadChars([&] { return std::ranges::any_of(delims, isCurrent); }, invertDelim, ignoreComments, charsOut);
}

bool TextReader::IsAtIgnorableComment(char c) const
{
    // The break that ends a line comment is ordinary text.
    if (_isInLineComment)
        return !IsOneOf(c, LINE_ENDING_CHARS);
    // Comment markers inside quotes or brackets are plain text, so of these states only a block
    // comment is passed over.
    if (_pIsInBracketsQuotesOrComment())
        return _isInBlockComment;
    return IsCurrentString(LINE_COMMENT_START) || IsCurrentString(BLOCK_COMMENT_START);
}

// An open state looks just for its own end, and markers are recognised as openings only in the
// plain state. All tests come before Take, since they look at the current position.
void TextReader::Advance(char c, std::string* charsOut)
{
    size_t length = 1;
    if (_isInLineComment) {
        if (IsOneOf(c, LINE_ENDING_CHARS))
            EndLineComment();
    } else if (_isInBlockComment) {
        if (IsCurrentString(BLOCK_COMMENT_END)) {
            length = BLOCK_COMMENT_END.size();
            EndBlockComment();
        }
    } else if (_isInQuotedString) {
        // The escape is taken whole, so an escaped quote reaches neither the closing test below
        // nor the delimiter test in ReadChars: "a\"b" reads as a"b.
        if (c == '\\')
            return TakeEscapedChar(charsOut);
        if (IsStringQuoteChar(c))
            EndQuotedString();
    } else if (_isInBracketedString) {
        if (IsCloseBracketChar(c))
            EndBracketedString();
    } else if (IsCurrentString(LINE_COMMENT_START)) {
        length = LINE_COMMENT_START.size();
        BeginLineComment();
    } else if (IsCurrentString(BLOCK_COMMENT_START)) {
        length = BLOCK_COMMENT_START.size();
        BeginBlockComment();
    } else if (IsOneOf(c, STRING_QUOTE_CHARS)) {
        BeginQuotedString(c);
    } else if (IsOneOf(c, OPEN_BRACKET_CHARS)) {
        BeginBracketedString(c);
    }
    Take(length, charsOut);
}

void TextReader::Take(size_t count, std::string* charsOut)
{
    if (charsOut)
        charsOut->append(_text, _pos, count);
    ConsumeCurrentString(count);
}

// A backslash at the very end of the text is dropped. An unknown escape is logged and yields the
// character without its backslash, so \q gives q.
void TextReader::TakeEscapedChar(std::string* charsOut)
{
    ConsumeCurrentChar();
    char c;
    if (!HasCurrentChar(c))
        return;

    const auto escape = std::ranges::find(ESCAPED_CHARS, c, &Escape::first);
    if (escape != std::end(ESCAPED_CHARS))
        c = escape->second;
    else
        Log::Error("{}ReadChars: Unexpected escaped char: {}", LOG_TAG, c);
    if (charsOut)
        charsOut->push_back(c);
    ConsumeCurrentChar();
}

bool TextReader::ExpectPlainState(std::string_view operation) const
{
    return !_pIsInBracketsQuotesOrComment() ||
           Fail(fmt::format("{}: Unexpected reader state: {}", operation, ToString()));
}

void TextReader::ReadWhitespace(bool commentsAreWhitespace)
{
    ReadChars(AnyOf{WHITE_SPACE_CHARS}, true, commentsAreWhitespace, nullptr);
}

// Returns false without logging if no opening bracket follows, but the whitespace and comments
// before it have been consumed by then.
bool TextReader::ReadBracketedString(std::string& strOut)
{
    strOut.clear();
    if (!ExpectPlainState("ReadBracketedString"))
        return false;
    ReadWhitespace(true);
    char open;
    if (!HasCurrentChar(open) || !IsOneOf(open, OPEN_BRACKET_CHARS))
        return false;

    ConsumeCurrentChar();
    // With the state open before reading, quotes and comment markers inside are plain text: (a //
    // b) gives "a // b".
    BeginBracketedString(open);
    const char close = CLOSE_BRACKET_CHARS[_bracketTypeIndex];
    ReadChars(close, false, false, &strOut);
    if (!IsCurrentChar(close))
        return Fail("ReadBracketedString: Failed to find closing bracket");
    ConsumeCurrentChar();
    EndBracketedString();
    return true;
}

bool TextReader::ReadQuotedString(std::string& strOut)
{
    strOut.clear();
    if (!ExpectPlainState("ReadQuotedString"))
        return false;
    ReadWhitespace(true);
    char quote;
    if (!HasCurrentChar(quote) || !IsOneOf(quote, STRING_QUOTE_CHARS))
        return false;

    ConsumeCurrentChar();
    BeginQuotedString(quote);
    ReadChars(quote, false, false, &strOut);
    if (!IsCurrentChar(quote))
        return Fail("ReadQuotedString: Failed to find closing quote");
    ConsumeCurrentChar();
    EndQuotedString();
    return true;
}

bool TextReader::ReadRun(bool (*isPartOfRun)(char), std::string& runOut)
{
    ReadWhitespace(true);
    ReadChars(isPartOfRun, true, false, &runOut);
    return !runOut.empty();
}

bool TextReader::ReadUnquotedWord(std::string& wordOut)
{
    return ExpectPlainState("ReadUnquotedWord") && ReadRun(IsUnquotedWordChar, wordOut);
}

bool TextReader::ReadIdentifier(std::string& identOut)
{
    return ExpectPlainState("ReadIdentifier") && ReadRun(IsIdentifierChar, identOut);
}

// The flag isNoValueError only decides whether a missing value is logged; the result is false
// either way. An empty quoted string counts as a value, an empty unquoted word does not.
bool TextReader::ReadSimpleValue(bool isNoValueError, std::string& valueOut)
{
    if (!ExpectPlainState("ReadSimpleValue"))
        return false;
    valueOut.clear();
    ReadWhitespace(true);

    char c;
    if (!HasCurrentChar(c))
        return isNoValueError && Fail("ReadSimpleValue: Unexpected eof");
    if (IsOneOf(c, STRING_QUOTE_CHARS))
        return ReadQuotedString(valueOut) || Fail("ReadSimpleValue: Failed to read quoted string value");
    return ReadUnquotedWord(valueOut) ||
           (isNoValueError && Fail("ReadSimpleValue: Failed to read unquoted word value"));
}

// With '=' as separator, size = 12 gives the key size and the value 12. A separator that is also
// an identifier character, such as '.', is swallowed by a key it directly follows. If the
// separator is missing, keyOut stays filled.
bool TextReader::ReadSimpleKeyValuePair(char keyValueSeparatorChar, std::string& keyOut, std::string& valueOut)
{
    if (!ExpectPlainState("ReadSimpleKeyValuePair") || !ReadIdentifier(keyOut))
        return false;
    ReadWhitespace(true);
    if (!IsCurrentChar(keyValueSeparatorChar))
        return false;
    ConsumeCurrentChar();
    return ReadSimpleValue(true, valueOut);
}

bool TextReader::ReadLineComment(std::string& commentOut)
{
    commentOut.clear();
    if (!ExpectPlainState("ReadLineComment"))
        return false;
    // Comments are not skipped here, or the wanted one would be lost.
    ReadWhitespace(false);
    if (!IsCurrentString(LINE_COMMENT_START))
        return false;

    ConsumeCurrentString(LINE_COMMENT_START.size());
    BeginLineComment();
    ReadChars(AnyOf{LINE_ENDING_CHARS}, false, false, &commentOut);
    // The end of the text closes a line comment as well as a break does, so there is no check for
    // a closing marker. The break itself stays unread.
    EndLineComment();
    return true;
}

bool TextReader::ReadBlockComment(std::string& commentOut)
{
    commentOut.clear();
    if (!ExpectPlainState("ReadBlockComment"))
        return false;
    ReadWhitespace(false);
    if (!IsCurrentString(BLOCK_COMMENT_START))
        return false;

    ConsumeCurrentString(BLOCK_COMMENT_START.size());
    BeginBlockComment();
    ReadChars(BLOCK_COMMENT_END, false, false, &commentOut);
    if (!IsCurrentString(BLOCK_COMMENT_END))
        return Fail("ReadBlockComment: Failed to find comment end");
    ConsumeCurrentString(BLOCK_COMMENT_END.size());
    EndBlockComment();
    return true;
}

} // namespace BrellowEngine::IO
