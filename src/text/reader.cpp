/*
 * Turns the bytes of a stream into characters, with one character of lookahead. The public calls
 * rest on peek and take, which get their characters from decode; that in turn draws bytes from a
 * buffer refilled when it runs empty. Failures leave as a FileError that carries the reader's
 * name.
 */
#include "text/reader.h"

#include <utility>

namespace tivor {
namespace {

constexpr int ctrl_z = 26;  // some editors pad the end of a file with these

}  // namespace

Reader::Reader(std::unique_ptr<Stream> stream, std::string name, Writer* prompts)
    : stream_{std::move(stream)}, name_{std::move(name)}, prompts_{prompts} {}

void Reader::read_text(std::span<char> field) {
  begin_record();
  fail_at_end_of_file();
  // The line end is not taken here, so it goes on filling the field with blanks until skip_line
  // passes it.
  for (char& character : field) character = at_end_of_line() ? ' ' : static_cast<char>(take());
  skip_line();
}

void Reader::begin_record() {
  if (prompts_ != nullptr) prompts_->end_line();
}

int Reader::peek() {
  if (!peeked_) peeked_ = decode();
  return *peeked_;
}

int Reader::take() {
  const int character = peek();
  peeked_.reset();
  // Counted when taken, not when peeked, so a message names the line of the next character to be
  // taken.
  if (character == '\n') ++line_;
  return character;
}

bool Reader::at_end_of_line() {
  return peek() == '\n' || peek() == end_of_file;
}

void Reader::skip_line() {
  while (!at_end_of_line()) take();
  take();
}

void Reader::fail(Fault fault, const std::string& description) const {
  throw FileError{fault, name_, "line " + std::to_string(line_) + ": " + description};
}

void Reader::fail_at_end_of_file() {
  if (peek() == end_of_file) fail(Fault::end_of_file, "the file ends where more input is needed");
}

int Reader::decode() {
  if (held_ctrl_z_ == 0) {
    // Counts a run of these to see what follows: at the end of the file it is dropped, otherwise
    // it is handed out one by one before the next byte.
    for (; peek_byte() == ctrl_z; take_byte()) ++held_ctrl_z_;
    if (peek_byte() == end_of_file) held_ctrl_z_ = 0;
  }
  if (held_ctrl_z_ > 0) {
    --held_ctrl_z_;
    return ctrl_z;
  }
  const int byte = take_byte();
  return byte == '\r' && peek_byte() == '\n' ? take_byte() : byte;
}

int Reader::peek_byte() {
  if (unread_.empty() && !exhausted_) {
    try {
      unread_ = std::span{buffer_}.first(stream_->read(buffer_));
    } catch (const std::system_error& cause) {
      throw file_error(Fault::cannot_read, name_, cause);
    }
    // An empty read marks the end for good, and the stream is not read again.
    exhausted_ = unread_.empty();
  }
  // Without the cast, a byte of 255 could pass for end_of_file, which is -1.
  return exhausted_ ? end_of_file : static_cast<unsigned char>(unread_.front());
}

int Reader::take_byte() {
  const int byte = peek_byte();
  if (!exhausted_) unread_ = unread_.subspan(1);
  return byte;
}

}  // namespace tivor
