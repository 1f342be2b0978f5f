#pragma once

#include <memory>

struct ssl_ctx_st;
namespace httplib {
class Stream;
}

namespace server {

/// Takes over an accepted socket, as a stream that gives out once its one request is too long or too slow. The HTTP
/// library alone would keep a line without end in memory, and wait for ever on a caller that sends a byte now and then.
/// `tls` is null for plain HTTP.
std::unique_ptr<httplib::Stream> MakeBoundedConnection(int socket, ssl_ctx_st* tls);

}  // namespace server
