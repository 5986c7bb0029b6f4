#include "text/writer.h"

#include <utility>

#include "text/endings.h"

namespace tivor {
namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::size_t buffer_size = 16384;  // bytes gathered for one write to a disk file

}  // namespace

Writer::Writer(std::unique_ptr<Stream> stream, std::string name, Medium medium)
    : stream_{std::move(stream)}, name_{std::move(name)}, medium_{medium} {
  pending_.reserve(2 * buffer_size);
}

void Writer::end_record() {
  if (medium_ == Medium::disk) {
    pending_ += record_;
    pending_ += line_end;
  } else {
    if (record_.empty()) record_ += ' ';
    pending_ += carriage_action(record_[0]);
    pending_.append(record_, 1);
    has_had_record_ = true;
    line_is_open_ = true;
  }
  record_.clear();
  if (medium_ == Medium::device || pending_.size() >= buffer_size) flush();
}

void Writer::end_line(std::string_view text) {
  if (std::exchange(line_is_open_, false)) pending_ += line_end;
  pending_ += text;
  flush();
}

void Writer::close() {
  flush();
  try {
    stream_->close();
  } catch (const std::system_error& cause) {
    throw file_error(Fault::cannot_write, name_, cause);
  }
}

void Writer::put_field(const LayoutItem& field, Real value) {
  record_ += real_field(value, field.width, field.decimals);
}

void Writer::put_field(const LayoutItem& field, std::string_view value) {
  if (field.width == 0) {
    record_ += value;
  } else {
    record_ += text_field(value, field.width);
  }
}

// Returns the field, or the end of the layout, at which it stopped.
LayoutItem Writer::put_up_to_field(LayoutCursor& cursor) {
  while (true) {
    const LayoutItem item = cursor.next();
    if (item.kind == LayoutItem::blanks) {
      record_.append(item.width, ' ');
    } else if (item.kind == LayoutItem::literal) {
      record_ += item.characters;
    } else if (item.kind == LayoutItem::end_of_record) {
      end_record();
    } else {
      return item;
    }
  }
}

LayoutItem Writer::next_field(LayoutCursor& cursor) {
  const LayoutItem item = put_up_to_field(cursor);
  if (item.takes_value()) return item;
  end_record();
  cursor.restart();
  return put_up_to_field(cursor);
}

std::string_view Writer::carriage_action(char control) const {
  switch (control) {
    case '1':
      return "\r\n\f\b \r";  // a screen shows the form feed as a symbol, so it is rubbed out
    case '+':
      return "\r";
    case '0':
      return has_had_record_ ? "\r\n\r\n" : line_end;
    default:
      return has_had_record_ ? line_end : "";
  }
}

void Writer::flush() {
  try {
    stream_->write(pending_);
    pending_.clear();
  } catch (const std::system_error& cause) {
    pending_.clear();  // some of it may have arrived, and must not arrive twice
    throw file_error(Fault::cannot_write, name_, cause);
  }
}

}  // namespace tivor
