# The programs a user would run instead of the monitor, for scripts/bench (BENCH_PEERS=1).
install_peers() { :; }
peer_command() { echo "$1"; }
peer_class() { echo -; }
peers_method() { :; }
