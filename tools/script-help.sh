# Sourced first by the project's scripts: with -h or --help among its arguments, a script
# prints its opening comment (what it does, its usage) and exits before it does anything else.
for rd_help_arg in "$@"; do
  case $rd_help_arg in
    -h | --help)
      sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
      exit 0 ;;
  esac
done
unset rd_help_arg
