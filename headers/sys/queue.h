/* The BSD list macros: singly and doubly linked lists (SLIST, LIST),
 * singly and doubly linked tail queues (STAILQ/SIMPLEQ, TAILQ) and
 * circular queues (CIRCLEQ).  Each keeps its links inside the element. */
#ifndef _SYS_QUEUE_H
#define _SYS_QUEUE_H

/* Singly linked list. */
#define SLIST_HEAD(name, type) struct name { struct type *slh_first; }
/* The argument is unused, as a null first pointer is the whole empty state. */
#define SLIST_HEAD_INITIALIZER(head) { 0 }
#define SLIST_ENTRY(type) struct { struct type *sle_next; }
#define SLIST_FIRST(head) ((head)->slh_first)
#define SLIST_END(head) 0
#define SLIST_EMPTY(head) (SLIST_FIRST(head) == 0)
#define SLIST_NEXT(elm, field) ((elm)->field.sle_next)
/* The step reads the link of var after the body has run, so the body must not free var. After a
   full pass var is null. */
#define SLIST_FOREACH(var, head, field) \
	for ((var) = SLIST_FIRST(head); (var); (var) = SLIST_NEXT(var, field))
#define SLIST_INIT(head) do { SLIST_FIRST(head) = 0; } while (0)
/* The new element takes over the old link first; in the other order it would end up pointing to
   itself. */
#define SLIST_INSERT_AFTER(slistelm, elm, field) do { \
	SLIST_NEXT(elm, field) = SLIST_NEXT(slistelm, field); \
	SLIST_NEXT(slistelm, field) = (elm); } while (0)
#define SLIST_INSERT_HEAD(head, elm, field) do { \
	SLIST_NEXT(elm, field) = SLIST_FIRST(head); \
	SLIST_FIRST(head) = (elm); } while (0)
/* Unlinks the element following elm, not elm, so a successor must exist. */
#define SLIST_REMOVE_AFTER(elm, field) do { \
	SLIST_NEXT(elm, field) = SLIST_NEXT(SLIST_NEXT(elm, field), field); } while (0)
/* The list must not be empty, since the first element is dereferenced. */
#define SLIST_REMOVE_HEAD(head, field) do { \
	SLIST_FIRST(head) = SLIST_NEXT(SLIST_FIRST(head), field); } while (0)
/* A single link gives no way back, so this walks from the head to find the predecessor. elm must
   be on the list, or the walk runs into the null end. */
#define SLIST_REMOVE(head, elm, type, field) do { \
	if (SLIST_FIRST(head) == (elm)) { SLIST_REMOVE_HEAD(head, field); } else { \
		struct type *__cur = SLIST_FIRST(head); \
		while (SLIST_NEXT(__cur, field) != (elm)) __cur = SLIST_NEXT(__cur, field); \
		SLIST_REMOVE_AFTER(__cur, field); } } while (0)

/* Doubly linked list. */
#define LIST_HEAD(name, type) struct name { struct type *lh_first; }
#define LIST_HEAD_INITIALIZER(head) { 0 }
/* le_prev holds the address of whichever pointer leads to this element: the le_next of the one
   before, or lh_first in the head. That is why removal and insertion before an element need no
   head argument. */
#define LIST_ENTRY(type) struct { struct type *le_next; struct type **le_prev; }
#define LIST_FIRST(head) ((head)->lh_first)
#define LIST_END(head) 0
#define LIST_EMPTY(head) (LIST_FIRST(head) == 0)
#define LIST_NEXT(elm, field) ((elm)->field.le_next)
#define LIST_FOREACH(var, head, field) \
	for ((var) = LIST_FIRST(head); (var); (var) = LIST_NEXT(var, field))
#define LIST_INIT(head) do { LIST_FIRST(head) = 0; } while (0)
/* The old successor is reached through listelm, so its back link must be changed before listelm is
   pointed at elm. */
#define LIST_INSERT_AFTER(listelm, elm, field) do { \
	if ((LIST_NEXT(elm, field) = LIST_NEXT(listelm, field)) != 0) \
		LIST_NEXT(listelm, field)->field.le_prev = &LIST_NEXT(elm, field); \
	LIST_NEXT(listelm, field) = (elm); \
	(elm)->field.le_prev = &LIST_NEXT(listelm, field); } while (0)
/* Storing through the old le_prev updates either the preceding element or the head. That address
   is copied into elm first, because the last statement overwrites it. */
#define LIST_INSERT_BEFORE(listelm, elm, field) do { \
	(elm)->field.le_prev = (listelm)->field.le_prev; \
	LIST_NEXT(elm, field) = (listelm); \
	*(listelm)->field.le_prev = (elm); \
	(listelm)->field.le_prev = &LIST_NEXT(elm, field); } while (0)
#define LIST_INSERT_HEAD(head, elm, field) do { \
	if ((LIST_NEXT(elm, field) = LIST_FIRST(head)) != 0) \
		LIST_FIRST(head)->field.le_prev = &LIST_NEXT(elm, field); \
	LIST_FIRST(head) = (elm); \
	(elm)->field.le_prev = &LIST_FIRST(head); } while (0)
/* With A, B, C and B removed, C takes the address of A's le_next as its le_prev, and A's le_next
   becomes C. The links inside elm itself stay as they were. */
#define LIST_REMOVE(elm, field) do { \
	if (LIST_NEXT(elm, field) != 0) \
		LIST_NEXT(elm, field)->field.le_prev = (elm)->field.le_prev; \
	*(elm)->field.le_prev = LIST_NEXT(elm, field); } while (0)

/* Singly linked tail queue. */
#define STAILQ_HEAD(name, type) struct name { struct type *stqh_first; struct type **stqh_last; }
/* Takes the head object itself, whereas the operations below take a pointer to it. stqh_last
   starts at the head's own first pointer. */
#define STAILQ_HEAD_INITIALIZER(head) { 0, &(head).stqh_first }
#define STAILQ_ENTRY(type) struct { struct type *stqe_next; }
#define STAILQ_FIRST(head) ((head)->stqh_first)
#define STAILQ_END(head) 0
#define STAILQ_EMPTY(head) (STAILQ_FIRST(head) == 0)
#define STAILQ_NEXT(elm, field) ((elm)->field.stqe_next)
#define STAILQ_FOREACH(var, head, field) \
	for ((var) = STAILQ_FIRST(head); (var); (var) = STAILQ_NEXT(var, field))
#define STAILQ_INIT(head) do { \
	STAILQ_FIRST(head) = 0; (head)->stqh_last = &STAILQ_FIRST(head); } while (0)
/* Only an insertion into an empty queue moves the tail, as elm is then also the last element. */
#define STAILQ_INSERT_HEAD(head, elm, field) do { \
	if ((STAILQ_NEXT(elm, field) = STAILQ_FIRST(head)) == 0) \
		(head)->stqh_last = &STAILQ_NEXT(elm, field); \
	STAILQ_FIRST(head) = (elm); } while (0)
/* stqh_last addresses the null link at the end, or stqh_first when the queue is empty, so one
   store serves both cases without a walk. It must happen before stqh_last moves on to elm. */
#define STAILQ_INSERT_TAIL(head, elm, field) do { \
	STAILQ_NEXT(elm, field) = 0; \
	*(head)->stqh_last = (elm); \
	(head)->stqh_last = &STAILQ_NEXT(elm, field); } while (0)
#define STAILQ_INSERT_AFTER(head, listelm, elm, field) do { \
	if ((STAILQ_NEXT(elm, field) = STAILQ_NEXT(listelm, field)) == 0) \
		(head)->stqh_last = &STAILQ_NEXT(elm, field); \
	STAILQ_NEXT(listelm, field) = (elm); } while (0)
/* Taking the last element must point stqh_last back at the head, or the next tail insertion would
   write into the removed element. The queue must not be empty. */
#define STAILQ_REMOVE_HEAD(head, field) do { \
	if ((STAILQ_FIRST(head) = STAILQ_NEXT(STAILQ_FIRST(head), field)) == 0) \
		(head)->stqh_last = &STAILQ_FIRST(head); } while (0)
/* Searches from the head as SLIST_REMOVE does, and elm must be present. If elm was last, the tail
   moves back to its predecessor. */
#define STAILQ_REMOVE(head, elm, type, field) do { \
	if (STAILQ_FIRST(head) == (elm)) { STAILQ_REMOVE_HEAD(head, field); } else { \
		struct type *__cur = STAILQ_FIRST(head); \
		while (STAILQ_NEXT(__cur, field) != (elm)) __cur = STAILQ_NEXT(__cur, field); \
		if ((STAILQ_NEXT(__cur, field) = STAILQ_NEXT(STAILQ_NEXT(__cur, field), field)) == 0) \
			(head)->stqh_last = &STAILQ_NEXT(__cur, field); } } while (0)
/* head2 is emptied afterwards because its elements now belong to head1. An empty head2 is skipped,
   since its stqh_last points into head2 itself and must not become the tail of head1. */
#define STAILQ_CONCAT(head1, head2) do { \
	if (!STAILQ_EMPTY(head2)) { \
		*(head1)->stqh_last = (head2)->stqh_first; \
		(head1)->stqh_last = (head2)->stqh_last; \
		STAILQ_INIT(head2); } } while (0)

/* The older name of the singly linked tail queue. */
#define SIMPLEQ_HEAD(name, type) struct name { struct type *sqh_first; struct type **sqh_last; }
/* These macros work like the STAILQ ones but use member names of their own, so heads and entries
   of the two families cannot be mixed. */
#define SIMPLEQ_HEAD_INITIALIZER(head) { 0, &(head).sqh_first }
#define SIMPLEQ_ENTRY(type) struct { struct type *sqe_next; }
#define SIMPLEQ_FIRST(head) ((head)->sqh_first)
#define SIMPLEQ_END(head) 0
#define SIMPLEQ_EMPTY(head) (SIMPLEQ_FIRST(head) == 0)
#define SIMPLEQ_NEXT(elm, field) ((elm)->field.sqe_next)
#define SIMPLEQ_FOREACH(var, head, field) \
	for ((var) = SIMPLEQ_FIRST(head); (var); (var) = SIMPLEQ_NEXT(var, field))
#define SIMPLEQ_INIT(head) do { \
	SIMPLEQ_FIRST(head) = 0; (head)->sqh_last = &SIMPLEQ_FIRST(head); } while (0)
#define SIMPLEQ_INSERT_HEAD(head, elm, field) do { \
	if ((SIMPLEQ_NEXT(elm, field) = SIMPLEQ_FIRST(head)) == 0) \
		(head)->sqh_last = &SIMPLEQ_NEXT(elm, field); \
	SIMPLEQ_FIRST(head) = (elm); } while (0)
/* As in STAILQ_INSERT_TAIL, the link is stored through the old sqh_last before that pointer
   advances. */
#define SIMPLEQ_INSERT_TAIL(head, elm, field) do { \
	SIMPLEQ_NEXT(elm, field) = 0; \
	*(head)->sqh_last = (elm); \
	(head)->sqh_last = &SIMPLEQ_NEXT(elm, field); } while (0)
#define SIMPLEQ_INSERT_AFTER(head, listelm, elm, field) do { \
	if ((SIMPLEQ_NEXT(elm, field) = SIMPLEQ_NEXT(listelm, field)) == 0) \
		(head)->sqh_last = &SIMPLEQ_NEXT(elm, field); \
	SIMPLEQ_NEXT(listelm, field) = (elm); } while (0)
/* Emptying the queue resets sqh_last to the head, ready for the next tail insertion. */
#define SIMPLEQ_REMOVE_HEAD(head, field) do { \
	if ((SIMPLEQ_FIRST(head) = SIMPLEQ_NEXT(SIMPLEQ_FIRST(head), field)) == 0) \
		(head)->sqh_last = &SIMPLEQ_FIRST(head); } while (0)

/* Doubly linked tail queue. */
#define TAILQ_HEAD(name, type) struct name { struct type *tqh_first; struct type **tqh_last; }
#define TAILQ_HEAD_INITIALIZER(head) { 0, &(head).tqh_first }
/* tqe_prev is the address of the pointer that leads here. The two members must keep this order, as
   TAILQ_LAST and TAILQ_PREV read an entry as if it were a head. */
#define TAILQ_ENTRY(type) struct { struct type *tqe_next; struct type **tqe_prev; }
#define TAILQ_FIRST(head) ((head)->tqh_first)
#define TAILQ_END(head) 0
#define TAILQ_EMPTY(head) (TAILQ_FIRST(head) == 0)
#define TAILQ_NEXT(elm, field) ((elm)->field.tqe_next)
/* The last element and the previous one are found through the head (or
 * the preceding entry), whose layout matches that of an entry. */
#define TAILQ_LAST(head, headname) (*(((struct headname *)((head)->tqh_last))->tqh_last))
/* tqe_prev leads to the previous entry, whose own tqe_prev addresses the pointer to that previous
   element; reading it gives the result. For the first element tqe_prev leads to the head, whose
   tqh_last addresses the null link at the end, so the result is null and a reverse walk stops. */
#define TAILQ_PREV(elm, headname, field) (*(((struct headname *)((elm)->field.tqe_prev))->tqh_last))
#define TAILQ_FOREACH(var, head, field) \
	for ((var) = TAILQ_FIRST(head); (var); (var) = TAILQ_NEXT(var, field))
#define TAILQ_FOREACH_REVERSE(var, head, headname, field) \
	for ((var) = TAILQ_LAST(head, headname); (var); (var) = TAILQ_PREV(var, headname, field))
#define TAILQ_INIT(head) do { \
	TAILQ_FIRST(head) = 0; (head)->tqh_last = &TAILQ_FIRST(head); } while (0)
/* The old first element, if there is one, gets a new back link; otherwise elm is also the last and
   the tail moves to it. */
#define TAILQ_INSERT_HEAD(head, elm, field) do { \
	if ((TAILQ_NEXT(elm, field) = TAILQ_FIRST(head)) != 0) \
		TAILQ_FIRST(head)->field.tqe_prev = &TAILQ_NEXT(elm, field); \
	else \
		(head)->tqh_last = &TAILQ_NEXT(elm, field); \
	TAILQ_FIRST(head) = (elm); \
	(elm)->field.tqe_prev = &TAILQ_FIRST(head); } while (0)
/* elm records the old tqh_last as its back link before the tail advances past it. */
#define TAILQ_INSERT_TAIL(head, elm, field) do { \
	TAILQ_NEXT(elm, field) = 0; \
	(elm)->field.tqe_prev = (head)->tqh_last; \
	*(head)->tqh_last = (elm); \
	(head)->tqh_last = &TAILQ_NEXT(elm, field); } while (0)
#define TAILQ_INSERT_AFTER(head, listelm, elm, field) do { \
	if ((TAILQ_NEXT(elm, field) = TAILQ_NEXT(listelm, field)) != 0) \
		TAILQ_NEXT(elm, field)->field.tqe_prev = &TAILQ_NEXT(elm, field); \
	else \
		(head)->tqh_last = &TAILQ_NEXT(elm, field); \
	TAILQ_NEXT(listelm, field) = (elm); \
	(elm)->field.tqe_prev = &TAILQ_NEXT(listelm, field); } while (0)
/* Needs no head, because an element placed before another can never become the last. */
#define TAILQ_INSERT_BEFORE(listelm, elm, field) do { \
	(elm)->field.tqe_prev = (listelm)->field.tqe_prev; \
	TAILQ_NEXT(elm, field) = (listelm); \
	*(listelm)->field.tqe_prev = (elm); \
	(listelm)->field.tqe_prev = &TAILQ_NEXT(elm, field); } while (0)
/* A last element has no successor to mend, so the tail takes its back link instead. For a sole
   element that is the address of tqh_first, which restores the empty state. */
#define TAILQ_REMOVE(head, elm, field) do { \
	if (TAILQ_NEXT(elm, field) != 0) \
		TAILQ_NEXT(elm, field)->field.tqe_prev = (elm)->field.tqe_prev; \
	else \
		(head)->tqh_last = (elm)->field.tqe_prev; \
	*(elm)->field.tqe_prev = TAILQ_NEXT(elm, field); } while (0)
/* Unlike STAILQ_CONCAT this needs the field name, to repoint the back link of head2's first
   element. That link takes head1's old tqh_last, so it must be set before the tail is replaced. */
#define TAILQ_CONCAT(head1, head2, field) do { \
	if (!TAILQ_EMPTY(head2)) { \
		*(head1)->tqh_last = (head2)->tqh_first; \
		(head2)->tqh_first->field.tqe_prev = (head1)->tqh_last; \
		(head1)->tqh_last = (head2)->tqh_last; \
		TAILQ_INIT(head2); } } while (0)

/* Circular queue. */
#define CIRCLEQ_HEAD(name, type) struct name { struct type *cqh_first; struct type *cqh_last; }
/* The head's own address marks both ends here, not a null pointer, so loops compare against
   CIRCLEQ_END. */
#define CIRCLEQ_HEAD_INITIALIZER(head) { (void *)&(head), (void *)&(head) }
#define CIRCLEQ_ENTRY(type) struct { struct type *cqe_next; struct type *cqe_prev; }
#define CIRCLEQ_FIRST(head) ((head)->cqh_first)
#define CIRCLEQ_LAST(head) ((head)->cqh_last)
#define CIRCLEQ_END(head) ((void *)(head))
#define CIRCLEQ_NEXT(elm, field) ((elm)->field.cqe_next)
#define CIRCLEQ_PREV(elm, field) ((elm)->field.cqe_prev)
#define CIRCLEQ_EMPTY(head) (CIRCLEQ_FIRST(head) == CIRCLEQ_END(head))
#define CIRCLEQ_FOREACH(var, head, field) \
	for ((var) = CIRCLEQ_FIRST(head); (var) != CIRCLEQ_END(head); (var) = CIRCLEQ_NEXT(var, field))
#define CIRCLEQ_FOREACH_REVERSE(var, head, field) \
	for ((var) = CIRCLEQ_LAST(head); (var) != CIRCLEQ_END(head); (var) = CIRCLEQ_PREV(var, field))
#define CIRCLEQ_INIT(head) do { \
	(head)->cqh_first = CIRCLEQ_END(head); (head)->cqh_last = CIRCLEQ_END(head); } while (0)
/* A cqh_last equal to the end marker means the queue was empty. Otherwise the old first element
   gets its back link while cqh_first still names it. */
#define CIRCLEQ_INSERT_HEAD(head, elm, field) do { \
	(elm)->field.cqe_next = (head)->cqh_first; \
	(elm)->field.cqe_prev = CIRCLEQ_END(head); \
	if ((head)->cqh_last == CIRCLEQ_END(head)) (head)->cqh_last = (elm); \
	else (head)->cqh_first->field.cqe_prev = (elm); \
	(head)->cqh_first = (elm); } while (0)
/* Mirror of the head insertion: the old last element is linked to elm before cqh_last is replaced. */
#define CIRCLEQ_INSERT_TAIL(head, elm, field) do { \
	(elm)->field.cqe_next = CIRCLEQ_END(head); \
	(elm)->field.cqe_prev = (head)->cqh_last; \
	if ((head)->cqh_first == CIRCLEQ_END(head)) (head)->cqh_first = (elm); \
	else (head)->cqh_last->field.cqe_next = (elm); \
	(head)->cqh_last = (elm); } while (0)
/* Each side is mended either in the neighbour or, at an end, in the head. For a sole element both
   links are the end marker, so cqh_first and cqh_last both return to it and the queue is empty. */
#define CIRCLEQ_REMOVE(head, elm, field) do { \
	if ((elm)->field.cqe_next == CIRCLEQ_END(head)) (head)->cqh_last = (elm)->field.cqe_prev; \
	else (elm)->field.cqe_next->field.cqe_prev = (elm)->field.cqe_prev; \
	if ((elm)->field.cqe_prev == CIRCLEQ_END(head)) (head)->cqh_first = (elm)->field.cqe_next; \
	else (elm)->field.cqe_prev->field.cqe_next = (elm)->field.cqe_next; } while (0)

#endif
